#include "ui/main_window.h"

#include "engine/calculate_command.h"
#include "engine/field_names.h"
#include "ui/analysis_window.h"
#include "ui/chart_clipboard.h"
#include "ui/chart_fields_ui.h"
#include "ui/diagram_window.h"
#include "ui/main_window_design.h"
#include "ui/qt_text.h"
#include "ui/show_reference.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <array>
#include <memory>

namespace orvelle::ui {
namespace {

using catalogue::ReferenceKey;

struct ReferenceButton {
    std::string_view name;
    ReferenceKey key;
};

constexpr std::array<ReferenceButton, 10> kReferenceButtons = {{
    {"按钮_金", ReferenceKey::MetalIndustries},
    {"按钮_木", ReferenceKey::WoodIndustries},
    {"按钮_水", ReferenceKey::WaterIndustries},
    {"按钮_火", ReferenceKey::FireIndustries},
    {"按钮_土", ReferenceKey::EarthIndustries},
    {"按钮_五行与职业事业", ReferenceKey::CareerPairings},
    {"按钮_五行相生相克1", ReferenceKey::TripletPredictions},
    {"按钮_五行相生相克", ReferenceKey::GenerationCycles},
    {"按钮_五行对应的疾病", ReferenceKey::ElementDiseases},
    {"按钮_母体基因", ReferenceKey::MotherGenes},
}};

constexpr std::string_view kChartBox = "分组框1";

// The chart fields the user may type into; the other thirteen are disabled.
constexpr std::array<std::string_view, 5> kEditableChartFields = {
    engine::field::kDayMonthSum, engine::field::kYearSum, engine::field::kRootNumber,
    engine::field::kOuterP, engine::field::kOuterQ};

// The order the Tab key walks: the entry row, the chart fields the user may type into, the
// reference buttons row by row from left to right, then the two buttons that open windows.
constexpr auto kFocusOrder = std::to_array<std::string_view>({
    engine::field::kBirthday,
    kCalculateButton,
    engine::field::kDayMonthSum,
    engine::field::kYearSum,
    engine::field::kRootNumber,
    engine::field::kOuterP,
    engine::field::kOuterQ,
    "按钮_五行对应的疾病",
    "按钮_金",
    "按钮_五行相生相克1",
    "按钮_木",
    "按钮_五行与职业事业",
    "按钮_水",
    "按钮_五行相生相克",
    "按钮_火",
    "按钮_母体基因",
    "按钮_土",
    kDiagramButton,
    kAnalysisButton,
});

// A fresh window each time, so it always opens on its first content. Without an owner it is
// application-modal; exec returns when the user closes it, and the window is destroyed then.
template <typename Window> void openModally() {
    const auto window = std::make_unique<Window>();
    window->exec();
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), controls_(applyWindowDesign(*this, kMainWindowDesign)), form_(controls_) {
    connectActions();
    setUpChartCopy();
    setUpKeyboardAndScreenReaders();
    chartChanged();
    // Digits typed right after start-up land in the birthday box.
    controls_.get<QLineEdit>(engine::field::kBirthday).setFocus();
}

void MainWindow::connectActions() {
    const auto onClick = [this](std::string_view buttonName, auto action) {
        connect(&controls_.get<QPushButton>(buttonName), &QPushButton::clicked, this, action);
    };
    onClick(kCalculateButton, [this] { calculate(); });
    for (const ReferenceButton& reference : kReferenceButtons) {
        onClick(reference.name, [this, key = reference.key] { showReference(key, form_); });
    }
    onClick(kAnalysisButton, [] { openModally<AnalysisWindow>(); });
    onClick(kDiagramButton, [] { openModally<DiagramWindow>(); });

    // Return or keypad Enter in the birthday box does what the button does (eventFilter); no
    // button is a default button, so Enter anywhere else presses nothing.
    controls_.get<QLineEdit>(engine::field::kBirthday).installEventFilter(this);
    for (const std::string_view name : kEditableChartFields) {
        connect(&controls_.get<QLineEdit>(name), &QLineEdit::textEdited, this,
                [this] { chartChanged(); });
    }
}

void MainWindow::setUpChartCopy() {
    auto& chartBox = controls_.get<QGroupBox>(kChartBox);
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
    for (const std::string_view name : kEditableChartFields) {
        auto& edit = controls_.get<QLineEdit>(name);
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
    controls_.get<QLineEdit>(engine::field::kBirthday)
        .setAccessibleName(QStringLiteral("输入日期"));
    nameChartFields(controls_);
    for (std::size_t i = 1; i < kFocusOrder.size(); ++i) {
        setTabOrder(&controls_.get<QWidget>(kFocusOrder[i - 1]),
                    &controls_.get<QWidget>(kFocusOrder[i]));
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Caught before the box sees it: the box reports Return only for text its digit filter
    // accepts, and the button calculates whatever the box holds.
    if (event->type() == QEvent::KeyPress &&
        watched == &controls_.get<QLineEdit>(engine::field::kBirthday)) {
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
    refreshChartTips(controls_, form_);
    copyChartAction_->setEnabled(showsWholeChart(form_));
}

} // namespace orvelle::ui
