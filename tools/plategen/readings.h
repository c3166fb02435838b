#pragma once

#include <array>
#include <span>
#include <string_view>

namespace orvelle::plategen {

// What one plate shows: its page size in pixels, an optional title line and the nine
// readings N-1 .. N-9 (UTF-8, each without its label, which the painter adds).
struct PlatePage {
    int digit;
    int width;
    int height;
    std::string_view title;
    std::array<std::string_view, 9> readings;
};

std::span<const PlatePage> platePages();

namespace traditional {
// The same pages in Traditional Chinese, made from these during the build (tools/hant).
std::span<const PlatePage> platePages();
} // namespace traditional

} // namespace orvelle::plategen
