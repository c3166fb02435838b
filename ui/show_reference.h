#pragma once

#include "catalogue/reference_texts.h"
#include "engine/form.h"

namespace orvelle::ui {

// Shows the reference entry in a plain OK message box (body as the message, title as the
// caption, no owner) and returns once the user has closed it. Changes nothing else.
void showReference(catalogue::ReferenceKey key, engine::Form& form);

} // namespace orvelle::ui
