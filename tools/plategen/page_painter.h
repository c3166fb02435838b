#pragma once

#include "readings.h"

#include <QImage>

namespace orvelle::plategen {

// The face every plate is drawn in, from Debian's fonts-noto-cjk; the generator refuses to run
// without it rather than draw in a substitute.
inline constexpr const char* kPlateFontFamily = "Noto Serif CJK SC";
// The same face with the Traditional glyph forms, for the Traditional edition's plates.
inline constexpr const char* kTraditionalPlateFontFamily = "Noto Serif CJK TC";

// Draws the plate as a word-processor page: title, then the labelled readings, with a return
// mark where the title and each reading end. All text lies inside the middle of the page that
// the diagram window's board shows; the rest of the page is white margin. Throws when a reading
// needs more than two lines or the text does not fit that middle.
//
// At a scale above 1 the picture is that many times larger in each direction: the same page
// with the same lines at the same places, drawn with fonts that many times larger, for screens
// with more than one device pixel per logical pixel.
QImage paintPlatePage(const PlatePage& page, int scale = 1,
                      const char* fontFamily = kPlateFontFamily);

} // namespace orvelle::plategen
