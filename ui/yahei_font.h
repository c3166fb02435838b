#pragma once

#include <QFont>

namespace orvelle::ui {

// Microsoft YaHei at a character height of 12 pixels, regular weight; where it is not
// installed, the CJK sans serif that is, so Chinese captions keep the same look and size.
QFont yaheiFont();

// Keeps Qt's default font for everything it covers, but has Chinese in default-font controls
// drawn by the same Simplified Chinese face as the YaHei captions: left to itself fontconfig
// may pick the Japanese cut of the CJK font, with its different glyph forms and a second copy
// of the font file in memory. Needs the application object.
void installApplicationFont();

} // namespace orvelle::ui
