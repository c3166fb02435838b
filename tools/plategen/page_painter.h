#pragma once

#include "readings.h"

#include <QImage>

namespace orvelle::plategen {

inline constexpr const char* kPlateFontFamily = "Noto Serif CJK SC";

// Draws the plate as a word-processor page: title, then the labelled readings, with a return
// mark where the title and each reading end. All text lies inside the middle of the page that
// the diagram window's board shows; the rest of the page is white margin. Throws when a reading
// needs more than two lines or the text does not fit that middle.
QImage paintPlatePage(const PlatePage& page);

} // namespace orvelle::plategen
