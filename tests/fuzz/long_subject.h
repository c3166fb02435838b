#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvelle::fuzz {

// A long subject described by a few short texts: a head, then units of `piece` written
// `pieceRepeats` times followed by `separator`, repeated while they fit, then a tail. A short
// input can so describe runs of one character, runs broken at a fixed distance, and a last
// character that makes every attempt fail late: the shapes that make a matcher backtrack.
struct LongSubjectRecipe {
    std::string_view head;
    std::string_view piece;
    std::size_t pieceRepeats = 1;
    std::string_view separator;
    std::string_view tail;
    // The subject is at most this many bytes; head and tail are cut to fit, whole units only
    // are added between them.
    std::size_t maxBytes = 0;
};

std::string buildLongSubject(const LongSubjectRecipe& recipe);

} // namespace orvelle::fuzz
