/*
 * Prints a job's pages through Qt, either on a printer the user picks or into a PDF file, and
 * exports this as a C entry point.
 */
#include "print/print_job.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

orvelle::print::PrintOutcome printJob(const orvelle::print::PrintJob& job) {
    using orvelle::print::PrintOutcome;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.title);
    // The pages keep their own margins, measured from the paper's edge.
    printer.setFullPage(true);
    // With no PDF file named, the user chooses the printer; cancelling prints nothing.
    if (job.pdfFile.isEmpty()) {
        QPrintDialog dialog(&printer, job.parent);
        dialog.setWindowTitle(job.title);
        if (dialog.exec() != QDialog::Accepted) {
            return PrintOutcome::Cancelled;
        }
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(job.pdfFile);
    }
    return job.paintPages(printer) ? PrintOutcome::Printed : PrintOutcome::PrinterFailed;
}

} // namespace

// C linkage keeps the exported name unmangled.
extern "C" Q_DECL_EXPORT orvelle::print::PrintOutcome
orvelle_print_job(const orvelle::print::PrintJob& job) {
    return printJob(job);
}
