#include "long_subject.h"

#include <limits>

namespace orvelle::fuzz {
namespace {

// Appends `text` up to `times` times, as long as `out` stays within `limit` bytes.
void appendWhileFits(std::string& out, std::string_view text, std::size_t times,
                     std::size_t limit) {
    if (text.empty()) {
        return;
    }
    for (; times > 0 && out.size() + text.size() <= limit; --times) {
        out.append(text);
    }
}

} // namespace

std::string buildLongSubject(const LongSubjectRecipe& recipe) {
    std::string subject(recipe.head.substr(0, recipe.maxBytes));
    const std::string_view tail = recipe.tail.substr(0, recipe.maxBytes - subject.size());
    const std::size_t room = recipe.maxBytes - subject.size() - tail.size();

    // A run too long for the room is cut after a whole piece and then stands alone.
    std::string unit;
    appendWhileFits(unit, recipe.piece, recipe.pieceRepeats, room);
    appendWhileFits(unit, recipe.separator, 1, room);
    subject.reserve(recipe.maxBytes);
    appendWhileFits(subject, unit, std::numeric_limits<std::size_t>::max(), subject.size() + room);
    subject.append(tail);
    return subject;
}

} // namespace orvelle::fuzz
