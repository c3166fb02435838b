// Writes PNG pictures of the three windows, of the main window showing the chart of 19851023,
// of the diagram window showing each of its nine plates and of two reference messages (a
// one-line list and a table), at scale factors 1, 1.5 and 2, and under a dark colour scheme at
// scale factors 1 and 2, for a person to look at:
//
//     orvelle_screenshot_tool <output folder>
//
// Each scale factor needs its own QApplication, so the tool runs itself once per factor and
// scheme: orvelle_screenshot_tool <output folder> <scale factor> [dark]. The dark scheme is
// GNOME's Adwaita dark palette, set as the platform theme sets it; those pictures are named
// name_dark@<scale>x.png. Every picture is taken in the Traditional edition too
// (orvelle_screenshot_tool <output folder> <scale factor> [dark] traditional), named
// name_hant@<scale>x.png and name_hant_dark@<scale>x.png.

#include "catalogue/reference_texts.h"
#include "dark_palette.h"
#include "engine/field_names.h"
#include "ui/analysis_window.h"
#include "ui/diagram_window.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"
#include "ui/message_dialog.h"
#include "ui/qt_text.h"
#include "ui/script_edition.h"
#include "ui/window_builder.h"
#include "ui/window_design.h"
#include "ui/yahei_font.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>

#include <array>
#include <cstddef>

namespace {

using namespace orvelle::ui;

// Added to each picture's name: "_hant" in the Traditional edition, "_dark" under the dark
// scheme.
QString suffix;

bool save(QWidget& window, const QDir& folder, const QString& name, const QString& scale) {
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(QStringLiteral("%1%2@%3x.png").arg(name, suffix, scale));
    const bool saved = window.grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    window.hide();
    return saved;
}

int takeScreenshots(int argc, char* argv[], const QDir& folder, const QString& scale, bool dark,
                    bool traditional) {
    QApplication::setApplicationName(QStringLiteral("Orvelle"));
    QApplication application(argc, argv);
    orvelle::ui::installApplicationFont();
    if (traditional) {
        switchScript(Script::Traditional);
        suffix = QStringLiteral("_hant");
    }
    if (dark) {
        QApplication::setPalette(orvelle::test::adwaitaDark());
        suffix += QStringLiteral("_dark");
    }
    bool saved = true;

    MainWindow mainWindow;
    saved &= save(mainWindow, folder, QStringLiteral("main"), scale);
    requireControl<QLineEdit>(mainWindow, orvelle::engine::field::kBirthday)
        .setText(QStringLiteral("19851023"));
    requireControl<QPushButton>(mainWindow, kCalculateButton).click();
    saved &= save(mainWindow, folder, QStringLiteral("main_chart"), scale);

    AnalysisWindow analysisWindow;
    saved &= save(analysisWindow, folder, QStringLiteral("analysis"), scale);

    DiagramWindow diagramWindow;
    saved &= save(diagramWindow, folder, QStringLiteral("diagram"), scale);
    for (std::size_t i = 0; i < kPickerButtonNames.size(); ++i) {
        requireControl<QPushButton>(diagramWindow, kPickerButtonNames[i]).click();
        saved &= save(diagramWindow, folder, QStringLiteral("diagram_plate%1").arg(i + 1), scale);
    }

    using orvelle::catalogue::ReferenceKey;
    for (const auto& [key, name] : {std::pair{ReferenceKey::MetalIndustries, "message_list"},
                                    std::pair{ReferenceKey::MotherGenes, "message_table"}}) {
        const auto& entry = orvelle::catalogue::referenceEntry(key);
        MessageDialog message(toDisplayText(entry.body), toQString(entry.title));
        saved &= save(message, folder, QString::fromLatin1(name), scale);
    }
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 3) {
        bool dark = false;
        bool traditional = false;
        for (int i = 3; i < argc; ++i) {
            dark = dark || qstrcmp(argv[i], "dark") == 0;
            traditional = traditional || qstrcmp(argv[i], "traditional") == 0;
        }
        if (argc - 3 == int{dark} + int{traditional}) {
            return takeScreenshots(argc, argv, QDir(QString::fromLocal8Bit(argv[1])),
                                   QString::fromLocal8Bit(argv[2]), dark, traditional);
        }
    }
    if (argc != 2) {
        QTextStream(stderr) << "usage: orvelle_screenshot_tool <output folder>\n";
        return 2;
    }
    QCoreApplication driver(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    int failures = 0;
    struct Run {
        const char* scale;
        bool dark;
    };
    for (const bool traditional : {false, true}) {
        for (const auto& [scale, dark] : {Run{"1", false}, Run{"1.5", false}, Run{"2", false},
                                          Run{"1", true}, Run{"2", true}}) {
            QProcess worker;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
            if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
                environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            }
            worker.setProcessEnvironment(environment);
            worker.setProcessChannelMode(QProcess::ForwardedChannels);
            QStringList arguments{folder, QString::fromLatin1(scale)};
            if (dark) {
                arguments << QStringLiteral("dark");
            }
            if (traditional) {
                arguments << QStringLiteral("traditional");
            }
            worker.start(QCoreApplication::applicationFilePath(), arguments);
            const bool ran =
                worker.waitForFinished(60000) && worker.exitStatus() == QProcess::NormalExit;
            failures += ran && worker.exitCode() == 0 ? 0 : 1;
        }
    }
    return failures == 0 ? 0 : 1;
}
