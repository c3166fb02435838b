#pragma once

#include <span>
#include <string_view>

namespace orvelle::ui {

// A licence the program ships: whose it is and its full text, as the package carries it.
struct LicenceText {
    std::string_view name;
    std::string_view text;
};

// The program's own licence first, then those of what it carries (ui/CMakeLists.txt says which
// files they come from on each platform).
extern const std::span<const LicenceText> kLicenceTexts;

} // namespace orvelle::ui
