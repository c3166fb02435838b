#pragma once

#include <QImage>

#include <vector>

namespace orvelle::ui {

// The program icon in full colour at 16, 24, 32, 48, 64, 128 and 256 pixels, the pictures the
// desktop icons are, compiled into the program; the title bar and the task switcher pick the
// size they need, sharp at every scale. (The Windows executable keeps its 16-colour icon group.)
std::vector<QImage> applicationIconImages();

// Gives every window of the program that icon.
void installApplicationIcon();

} // namespace orvelle::ui
