#include "ui/main_window.h"

#include "engine/calculate_command.h"
#include "engine/field_names.h"
#include "ui/about_actions.h"
#include "ui/analysis_window.h"
#include "ui/chart_clipboard.h"
#include "ui/chart_field_tips.h"
#include "ui/diagram_window.h"
#include "ui/help_window.h"
#include "ui/main_window_design.h"
#include "ui/people_book_actions.h"
#include "ui/qt_text.h"
#include "ui/report_actions.h"
#include "ui/script_switch_action.h"
#include "ui/show_reference.h"
#include "ui/window_builder.h"
#include "ui/window_menu.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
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

// The texts this file shows.
constexpr std::string_view kCopyChart = "复制命盘";
// The birthday box's tooltip, a line each (the Traditional edition converts it line by line); the
// last names the menu and F1, so that both can be found.
constexpr std::string_view kBirthdayTip = "八位数字的日期，年月日，如 19851023；按回车推算。";
constexpr std::string_view kBirthdayTipMenu = "右键打开菜单（导出、打印等），F1 看如何看命盘。";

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
    setUpMenu();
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
    copyChartAction_ = new QAction(QString::fromUtf8(kCopyChart), this);
    copyChartAction_->setShortcut(QKeySequence::Copy);
    connect(copyChartAction_, &QAction::triggered, this,
            [this, &chartBox] { copyChart(form_, chartBox); });
    chartActions_.append(copyChartAction_);
}

void MainWindow::setUpMenu() {
    menu_ = new WindowMenu(*this);
    menu_->addGroup(MenuGroup::Chart, {copyChartAction_});
    const QList<QAction*> report = reportActions(*this, form_);
    chartActions_.append(report);
    menu_->addGroup(MenuGroup::Chart, report);
    menu_->addGroup(MenuGroup::Help, {helpAction(*this)});
    menu_->addGroup(MenuGroup::Language, {makeScriptSwitchAction(this)});
    menu_->addGroup(MenuGroup::About, aboutActions(*this));

    // The edit boxes the user types into keep their edit menu and offer the window's below it.
    menu_->offerBelowEditMenu(controls_.birthday);
    for (QLineEdit* editable : controls_.editableChartFields) {
        editable->installEventFilter(this);
        menu_->offerBelowEditMenu(*editable);
    }
}

void MainWindow::setUpKeyboardAndScreenReaders() {
    controls_.birthday.setAccessibleName(QStringLiteral("输入日期"));
    controls_.birthday.setToolTip(toQString(kBirthdayTip) + u'\n' + toQString(kBirthdayTipMenu));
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
    menu_->addGroup(MenuGroup::PeopleBook, peopleBook_->actions());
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
    const bool wholeChart = showsWholeChart(form_);
    for (QAction* action : chartActions_) {
        action->setEnabled(wholeChart);
    }
}

} // namespace orvelle::ui
