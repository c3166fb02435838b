#include "ui/main_window.h"

#include "engine/calculate_command.h"
#include "engine/field_names.h"
#include "ui/analysis_window.h"
#include "ui/chart_clipboard.h"
#include "ui/chart_field_tips.h"
#include "ui/diagram_window.h"
#include "ui/main_window_design.h"
#include "ui/people_book_actions.h"
#include "ui/qt_text.h"
#include "ui/script_switch_action.h"
#include "ui/show_reference.h"
#include "ui/window_builder.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace orvelle::ui {
namespace {

using catalogue::ReferenceKey;

struct ReferenceButton {
    std::string_view name;
    ReferenceKey key;
};

// Row by row from left to right, the order the Tab key walks them.
constexpr std::array<ReferenceButton, 10> kReferenceButtons = {{
    {"按钮_五行对应的疾病", ReferenceKey::ElementDiseases},
    {"按钮_金", ReferenceKey::MetalIndustries},
    {"按钮_五行相生相克1", ReferenceKey::TripletPredictions},
    {"按钮_木", ReferenceKey::WoodIndustries},
    {"按钮_五行与职业事业", ReferenceKey::CareerPairings},
    {"按钮_水", ReferenceKey::WaterIndustries},
    {"按钮_五行相生相克", ReferenceKey::GenerationCycles},
    {"按钮_火", ReferenceKey::FireIndustries},
    {"按钮_母体基因", ReferenceKey::MotherGenes},
    {"按钮_土", ReferenceKey::EarthIndustries},
}};

constexpr std::string_view kChartBox = "分组框1";

template <typename Widget, std::size_t count>
std::array<Widget*, count> requireControls(const QWidget& window,
                                           const std::array<std::string_view, count>& names) {
    std::array<Widget*, count> controls{};
    std::ranges::transform(names, controls.begin(), [&window](std::string_view name) {
        return &requireControl<Widget>(window, name);
    });
    return controls;
}

// A fresh window each time, so it always opens on its first content. Without an owner it is
// application-modal; exec returns when the user closes it, and the window is destroyed then.
template <typename Window> void openModally() {
    const auto window = std::make_unique<Window>();
    window->exec();
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), controls_(build(*this)), form_(controls_.birthday, controls_.chartFields) {
    connectActions();
    setUpChartCopy();
    setUpKeyboardAndScreenReaders();
    setUpPeopleBook();
    chartChanged();
    // Digits typed right after start-up land in the birthday box.
    controls_.birthday.setFocus();
}

MainWindow::Controls MainWindow::build(MainWindow& window) {
    applyWindowDesign(window, kMainWindowDesign);
    std::array<std::string_view, kReferenceButtons.size()> referenceNames{};
    std::ranges::transform(kReferenceButtons, referenceNames.begin(), &ReferenceButton::name);
    return {
        .birthday = requireControl<QLineEdit>(window, engine::field::kBirthday),
        .calculateButton = requireControl<QPushButton>(window, kCalculateButton),
        .chartBox = requireControl<QGroupBox>(window, kChartBox),
        .chartFields = requireControls<QLineEdit>(window, engine::field::kChartFields),
        .editableChartFields = requireControls<QLineEdit>(window, kEditableChartFields),
        .referenceButtons = requireControls<QPushButton>(window, referenceNames),
        .diagramButton = requireControl<QPushButton>(window, kDiagramButton),
        .analysisButton = requireControl<QPushButton>(window, kAnalysisButton),
    };
}

void MainWindow::connectActions() {
    connect(&controls_.calculateButton, &QPushButton::clicked, this, [this] { calculate(); });
    for (std::size_t i = 0; i < kReferenceButtons.size(); ++i) {
        connect(controls_.referenceButtons[i], &QPushButton::clicked, this,
                [this, key = kReferenceButtons[i].key] { showReference(key, form_); });
    }
    connect(&controls_.analysisButton, &QPushButton::clicked, this,
            [] { openModally<AnalysisWindow>(); });
    connect(&controls_.diagramButton, &QPushButton::clicked, this,
            [] { openModally<DiagramWindow>(); });

    // Return or keypad Enter in the birthday box does what the button does (eventFilter); no
    // button is a default button, so Enter anywhere else presses nothing.
    controls_.birthday.installEventFilter(this);
    for (QLineEdit* edit : controls_.editableChartFields) {
        connect(edit, &QLineEdit::textEdited, this, [this] { chartChanged(); });
    }
}

void MainWindow::setUpChartCopy() {
    QGroupBox& chartBox = controls_.chartBox;
    copyChartAction_ = new QAction(QStringLiteral("复制命盘"), this);
    copyChartAction_->setShortcut(QKeySequence::Copy);
    copyChartAction_->setShortcutContext(Qt::WindowShortcut);
    connect(copyChartAction_, &QAction::triggered, this,
            [this, &chartBox] { copyChart(form_, chartBox); });
    addAction(copyChartAction_);

    // Right-clicking the chart offers the copy; the fields the user may type into keep their
    // own edit menu and offer it below.
    chartBox.setContextMenuPolicy(Qt::ActionsContextMenu);
    chartBox.addAction(copyChartAction_);

    // Right-clicking the rest of the window offers the switch between the two editions.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(makeScriptSwitchAction(this));
    for (QLineEdit* editable : controls_.editableChartFields) {
        QLineEdit& edit = *editable;
        edit.installEventFilter(this);
        edit.setContextMenuPolicy(Qt::CustomContextMenu);
        connect(&edit, &QLineEdit::customContextMenuRequested, this,
                [this, &edit](const QPoint& at) {
                    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
                    menu->addSeparator();
                    menu->addAction(copyChartAction_);
                    menu->exec(edit.mapToGlobal(at));
                });
    }
}

void MainWindow::setUpKeyboardAndScreenReaders() {
    controls_.birthday.setAccessibleName(QStringLiteral("输入日期"));
    nameChartFields(controls_.chartFields);
    chartTips_ = new ChartTips(controls_.chartFields, form_, this);

    // The order the Tab key walks, rather than the order the design creates the controls in:
    // the entry row, the chart fields the user may type into, the reference buttons row by row
    // from left to right, then the two buttons that open windows.
    std::vector<QWidget*> focusOrder = {&controls_.birthday, &controls_.calculateButton};
    focusOrder.insert(focusOrder.end(), controls_.editableChartFields.begin(),
                      controls_.editableChartFields.end());
    focusOrder.insert(focusOrder.end(), controls_.referenceButtons.begin(),
                      controls_.referenceButtons.end());
    focusOrder.push_back(&controls_.diagramButton);
    focusOrder.push_back(&controls_.analysisButton);
    for (std::size_t i = 1; i < focusOrder.size(); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }
}

void MainWindow::setUpPeopleBook() {
    // Only the actions: the book is opened when one of them is used, never at start-up.
    const auto chartOnScreen = [this]() -> std::optional<QString> {
        if (!showsWholeChart(form_)) {
            return std::nullopt;
        }
        namespace field = engine::field;
        return toQString(form_.fieldText(field::kYearHigh) + form_.fieldText(field::kYearLow) +
                         form_.fieldText(field::kMonth) + form_.fieldText(field::kDay));
    };
    const auto chartDate = [this](const QString& birthday) {
        controls_.birthday.setText(birthday);
        calculate();
        raise();
        activateWindow();
    };
    peopleBook_ = new PeopleBookActions(*this, chartOnScreen, chartDate);
    addActions(peopleBook_->actions());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Caught before the box sees it: the box reports Return only for text its digit filter
    // accepts, and the button calculates whatever the box holds.
    if (event->type() == QEvent::KeyPress && watched == &controls_.birthday) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            calculate();
            return true;
        }
    }

    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // With text selected, the box copies it as usual. Without, the box would swallow the key
        // and copy nothing; passing it over lets the window copy the chart.
        const auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit != nullptr && !edit->hasSelectedText()) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::calculate() {
    engine::CalculateCommand(form_);
    chartChanged();
}

void MainWindow::chartChanged() {
    chartTips_->chartChanged();
    copyChartAction_->setEnabled(showsWholeChart(form_));
}

} // namespace orvelle::ui
