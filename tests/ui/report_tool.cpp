// Writes the report of one date as the program exports it, for a person to look at:
//
//     QT_QPA_PLATFORM=offscreen orvelle_report_tool 19851023 report.pdf   (or report.png)
//
// in the edition the system's language asks for, as the program chooses it (LANGUAGE=zh_TW
// for the Traditional one).
// The date goes through the real main window (typed, 推算), and the file through the same
// saving the menu's 导出报告… uses.

#include "engine/field_names.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"
#include "ui/main_window_form.h"
#include "ui/report_saving.h"
#include "ui/report_source.h"
#include "ui/script_edition.h"
#include "ui/window_builder.h"
#include "ui/yahei_font.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: orvelle_report_tool YYYYMMDD OUTPUT.pdf|OUTPUT.png\n";
        return 2;
    }
    using namespace orvelle;
    ui::installApplicationFont();
    ui::chooseScriptFromSystem();
    ui::MainWindow window;
    ui::requireControl<QLineEdit>(window, engine::field::kBirthday)
        .setText(QString::fromLocal8Bit(argv[1]));
    ui::requireControl<QPushButton>(window, ui::kCalculateButton).click();

    ui::ChartFieldEdits fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i] = &ui::requireControl<QLineEdit>(window, engine::field::kChartFields[i]);
    }
    const ui::MainWindowForm form(ui::requireControl<QLineEdit>(window, engine::field::kBirthday),
                                  fields);
    const auto content = ui::reportOfChart(form, QDate::currentDate());
    if (!content) {
        QTextStream(stderr) << "no whole chart for " << argv[1] << '\n';
        return 1;
    }
    // In the system's code page: Windows hands main() its ANSI one.
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (const auto failure = ui::saveReport(*content, path)) {
        QTextStream(stderr) << path << ": " << *failure << '\n';
        return 1;
    }
    QTextStream(stdout) << "wrote " << path << '\n';
    return 0;
}
