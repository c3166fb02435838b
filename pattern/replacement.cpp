#include "pattern/replacement.h"

#include "pattern/match_collection.h"
#include "pattern/utf16.h"

#include <algorithm>
#include <span>
#include <vector>

namespace orvelle::pattern {
namespace {

// One piece of a replacement: text written as it is, a capture group (0 the whole match), or
// the subject before or after the match.
struct ReplacementPart {
    enum class Kind { Literal, Group, Before, After };
    Kind kind;
    std::u16string_view literal = {};
    int group = 0;
};

// Length of the group reference at replacement[at] (the digits after a '$'), 0 when the
// digits name no existing group; the group number goes to `group`.
std::size_t groupReferenceLength(std::u16string_view replacement, std::size_t at, int groupCount,
                                 int& group) {
    if (at >= replacement.size() || !isDigit(replacement[at])) {
        return 0;
    }
    const int first = replacement[at] - u'0';
    if (at + 1 < replacement.size() && isDigit(replacement[at + 1])) {
        const int both = first * 10 + (replacement[at + 1] - u'0');
        if (both >= 1 && both <= groupCount) {
            group = both;
            return 2;
        }
    }
    if (first >= 1 && first <= groupCount) {
        group = first;
        return 1;
    }
    return 0;
}

// Reads the replacement once, so that each match only puts the parts together.
std::vector<ReplacementPart> partsOf(std::u16string_view replacement, int groupCount) {
    std::vector<ReplacementPart> parts;
    std::size_t literalStart = 0;
    const auto addLiteralUpTo = [&](std::size_t end) {
        if (end > literalStart) {
            parts.push_back({ReplacementPart::Kind::Literal,
                             replacement.substr(literalStart, end - literalStart)});
        }
    };
    for (std::size_t i = 0; i + 1 < replacement.size(); ++i) {
        if (replacement[i] != u'$') {
            continue;
        }
        const char16_t next = replacement[i + 1];
        int group = 0;
        std::size_t length = 2;
        ReplacementPart part{ReplacementPart::Kind::Literal};
        if (next == u'$') {
            part.literal = replacement.substr(i, 1);
        } else if (next == u'&') {
            part.kind = ReplacementPart::Kind::Group;
        } else if (next == u'`') {
            part.kind = ReplacementPart::Kind::Before;
        } else if (next == u'\'') {
            part.kind = ReplacementPart::Kind::After;
        } else if (const std::size_t digits =
                       groupReferenceLength(replacement, i + 1, groupCount, group)) {
            part = {ReplacementPart::Kind::Group, {}, group};
            length = 1 + digits;
        } else {
            continue;
        }
        addLiteralUpTo(i);
        parts.push_back(part);
        i += length - 1;
        literalStart = i + 1;
    }
    addLiteralUpTo(replacement.size());
    return parts;
}

std::u16string_view textOf(const ReplacementPart& part, const Match& match,
                           std::u16string_view subject) {
    const CharacterRange whole = match.range();
    switch (part.kind) {
    case ReplacementPart::Kind::Literal:
        return part.literal;
    case ReplacementPart::Kind::Group:
        return match.groupUnits(part.group);
    case ReplacementPart::Kind::Before:
        return subject.substr(0, whole.begin);
    case ReplacementPart::Kind::After:
        return subject.substr(std::min<std::size_t>(whole.end, subject.size()));
    }
    return {};
}

// Calls emit with every stretch of the result in order, and stops early when emit returns
// false.
template <typename Emit>
void forEachStretch(const MatchCollection& matches, std::span<const ReplacementPart> parts,
                    Emit emit) {
    const std::u16string_view subject = matches.subject();
    std::size_t copiedUpTo = 0;
    for (int index = 0; index < matches.count(); ++index) {
        const Match match = *matches.item(index);
        const CharacterRange whole = match.range();
        if (whole.begin > copiedUpTo &&
            !emit(subject.substr(copiedUpTo, whole.begin - copiedUpTo))) {
            return;
        }
        for (const ReplacementPart& part : parts) {
            if (!emit(textOf(part, match, subject))) {
                return;
            }
        }
        copiedUpTo = std::max<std::size_t>(copiedUpTo, whole.end);
    }
    if (copiedUpTo < subject.size()) {
        emit(subject.substr(copiedUpTo));
    }
}

} // namespace

std::optional<std::string> replaceMatches(const MatchCollection& matches,
                                          std::string_view replacement) {
    const std::u16string replacementUnits = toUtf16(replacement);
    const std::vector<ReplacementPart> parts = partsOf(replacementUnits, matches.groupCount());

    // $` and $' copy the subject once per match, and every match costs each part of the
    // replacement even when it is empty, so the result is measured before anything is built.
    const std::size_t limit = matches.subject().size() + kMaxReplacementGrowth;
    std::size_t length = 0;
    std::size_t pieces = 0;
    bool tooLong = false;
    forEachStretch(matches, parts, [&](std::u16string_view stretch) {
        length += stretch.size();
        ++pieces;
        tooLong = length > limit || pieces > limit;
        return !tooLong;
    });
    if (tooLong) {
        return std::nullopt;
    }
    std::u16string out;
    out.reserve(length);
    forEachStretch(matches, parts, [&](std::u16string_view stretch) {
        out += stretch;
        return true;
    });
    return toUtf8(out);
}

} // namespace orvelle::pattern
