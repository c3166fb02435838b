#pragma once

#include "print/print_job.h"

#include <QString>

// The print module, loaded the first time something is printed and kept loaded from then on.
namespace orvelle::ui {

struct PrintResult {
    print::PrintOutcome outcome = print::PrintOutcome::PrinterFailed;
    // Why the module could not be loaded; empty when it ran the job.
    QString moduleFailure;
};

// Runs `job` through the module, loading it first if this is the first job. A module that is
// missing or cannot be loaded is no crash: the result says why.
PrintResult runPrintJob(const print::PrintJob& job);

// Where the module is: in the folder the build and the packages put it, relative to the program.
QString printModulePath();

} // namespace orvelle::ui
