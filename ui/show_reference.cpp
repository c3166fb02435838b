/*
 * Shows a catalogue reference entry in the form's OK message box.
 */
#include "ui/show_reference.h"

namespace orvelle::ui {

void showReference(catalogue::ReferenceKey key, engine::Form& form) {
    const catalogue::ReferenceEntry& entry = catalogue::referenceEntry(key);
    form.showMessageBox(entry.body, engine::kMessageBoxOk, entry.title);
}

} // namespace orvelle::ui
