#pragma once

#include "readings.h"

#include <QImage>

namespace orvelle::plategen {

inline constexpr const char* kPlateFontFamily = "Noto Serif CJK SC";

// Draws the plate as a word-processor page: title, then the labelled readings, each line
// closed by a return mark.
QImage paintPlatePage(const PlatePage& page);

} // namespace orvelle::plategen
