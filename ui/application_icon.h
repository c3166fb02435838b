#pragma once

#include <QImage>

#include <vector>

namespace orvelle::ui {

// The program icon in full colour at the sizes of the desktop icons (ui/CMakeLists.txt lists
// them), compiled into the program; the title bar and the task switcher pick the size they need,
// sharp at every scale. (The Windows executable keeps its 16-colour icon group.) A size that
// does not decode is left out with a warning: a window without its icon still works.
std::vector<QImage> applicationIconImages();

// Gives every window of the program that icon.
void installApplicationIcon();

} // namespace orvelle::ui
