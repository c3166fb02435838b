#pragma once

#include "readings.h"

#include <QImage>

namespace orvelle::plategen {

inline constexpr const char* kPlateFontFamily = "Noto Serif CJK SC";

// Draws the plate as a word-processor page: title, then the labelled readings, with a return
// mark where the title and each reading end. All text lies inside the middle of the page that
// the diagram window's board shows; the rest of the page is white margin. Throws when a reading
// needs more than two lines or the text does not fit that middle.
//
// At a scale above 1 the picture is that many times larger in each direction: the same page
// with the same lines at the same places, drawn with fonts that many times larger, for screens
// with more than one device pixel per logical pixel.
QImage paintPlatePage(const PlatePage& page, int scale = 1);

} // namespace orvelle::plategen
