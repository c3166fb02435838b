#pragma once

namespace orvelle::ui {

// Gives every window of the program the icon compiled into the executable, at 16, 32 and 48
// pixels; without those resources the windows keep the platform's default icon.
void installApplicationIcon();

} // namespace orvelle::ui
