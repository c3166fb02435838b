#include "ui/main_window.h"

#include "engine/calculate_command.h"
#include "engine/field_names.h"
#include "ui/analysis_window.h"
#include "ui/diagram_window.h"
#include "ui/main_window_design.h"
#include "ui/show_reference.h"

#include <QLineEdit>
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
    // Digits typed right after start-up land in the birthday box.
    controls_.get<QLineEdit>(engine::field::kBirthday).setFocus();
}

void MainWindow::connectActions() {
    const auto onClick = [this](std::string_view buttonName, auto action) {
        connect(&controls_.get<QPushButton>(buttonName), &QPushButton::clicked, this, action);
    };
    onClick(kCalculateButton, [this] { engine::CalculateCommand(form_); });
    for (const ReferenceButton& reference : kReferenceButtons) {
        onClick(reference.name, [this, key = reference.key] { showReference(key, form_); });
    }
    onClick(kAnalysisButton, [] { openModally<AnalysisWindow>(); });
    onClick(kDiagramButton, [] { openModally<DiagramWindow>(); });
}

} // namespace orvelle::ui
