#pragma once

#include <QImage>

#include <vector>

namespace orvelle::ui {

// The program icon at 16, 32 and 48 pixels, decoded from the 16-colour ICO compiled into the
// program. Drawn from its raw bitmaps, so no image format plugin is loaded at start-up.
std::vector<QImage> applicationIconImages();

// Gives every window of the program that icon.
void installApplicationIcon();

} // namespace orvelle::ui
