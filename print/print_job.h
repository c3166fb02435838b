#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// What the program hands to the print module, which it loads only when the user first prints:
// Qt Print Support and the platform's printer system cost every start-up time otherwise.
// The module and the program are built together, so this header is their whole contract.
namespace orvelle::print {

struct PrintJob {
    // The window the print dialog belongs to.
    QWidget* parent = nullptr;
    // The dialog's title, and the document's name in the printer's queue.
    QString title;
    // When set, the pages go into this PDF file without a dialog, as the dialog's own
    // "print to file" would send them.
    QString pdfFile;
    // Paints every page on the printer, which prints the whole sheet, margins included.
    // Returns false when the printer could not be started.
    std::function<bool(QPagedPaintDevice&)> paintPages;
};

enum class PrintOutcome { Printed, Cancelled, PrinterFailed };

// The module's one entry point, looked up by this name.
using PrintEntry = PrintOutcome (*)(const PrintJob&);
inline constexpr char kPrintEntryName[] = "orvelle_print_job";

} // namespace orvelle::print
