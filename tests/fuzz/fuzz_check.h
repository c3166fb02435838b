#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace orvelle::fuzz {

// Stops the run when a property does not hold, so that libFuzzer keeps the input as a crash.
inline void require(bool holds, std::string_view property) {
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(property.size()),
                     property.data());
        std::abort();
    }
}

} // namespace orvelle::fuzz
