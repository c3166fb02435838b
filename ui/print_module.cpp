#include "ui/print_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace orvelle::ui {
namespace {

struct LoadedModule {
    print::PrintEntry entry = nullptr;
    QString failure;
};

LoadedModule loadModule() {
    // Never unloaded: Qt's printer classes keep state of their own for the rest of the run.
    QLibrary library(printModulePath());
    LoadedModule loaded;
    if (!library.load()) {
        loaded.failure = library.errorString();
        return loaded;
    }
    loaded.entry = reinterpret_cast<print::PrintEntry>(library.resolve(print::kPrintEntryName));
    if (loaded.entry == nullptr) {
        loaded.failure = library.errorString();
    }
    return loaded;
}

} // namespace

QString printModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" ORVELLE_PRINT_MODULE_FOLDER "/" ORVELLE_PRINT_MODULE_FILE));
}

PrintResult runPrintJob(const print::PrintJob& job) {
    // A module that failed to load is tried again on the next job: it may have been restored.
    static LoadedModule module;
    if (module.entry == nullptr) {
        module = loadModule();
    }
    if (module.entry == nullptr) {
        return {print::PrintOutcome::PrinterFailed, module.failure};
    }
    return {module.entry(job), {}};
}

} // namespace orvelle::ui
