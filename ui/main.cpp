#include "ui/application_icon.h"
#include "ui/failure_logging.h"
#include "ui/main_window.h"
#include "ui/script_edition.h"
#include "ui/yahei_font.h"

#include <orvelle_version.h>

#include <QApplication>

// Opens the main window, in the edition of texts the system's language asks for, without
// waiting for it and runs the event loop until the user has closed it. The program reads no
// arguments, settings or files; Qt gets argc and argv only because QApplication requires them.
int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("Orvelle"));
    QApplication::setApplicationVersion(QStringLiteral(ORVELLE_VERSION_TEXT));
    QApplication application(argc, argv);
    orvelle::ui::installApplicationFont();
    orvelle::ui::installApplicationIcon();
    orvelle::ui::routeFailuresToQtLogging();
    orvelle::ui::chooseScriptFromSystem();

    orvelle::ui::MainWindow mainWindow;
    mainWindow.show();
    QApplication::exec();
    return 0;
}
