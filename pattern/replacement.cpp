#include "pattern/replacement.h"

#include "pattern/match_collection.h"
#include "pattern/utf16.h"

#include <algorithm>

namespace orvelle::pattern {
namespace {

bool isDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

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

void appendExpansion(std::u16string& out, std::u16string_view replacement, const Match& match,
                     std::u16string_view subject, int groupCount) {
    const CharacterRange whole = match.range();
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char16_t unit = replacement[i];
        if (unit != u'$' || i + 1 == replacement.size()) {
            out += unit;
            continue;
        }
        const char16_t next = replacement[i + 1];
        int group = 0;
        if (next == u'$') {
            out += u'$';
            ++i;
        } else if (next == u'&') {
            out += match.groupUnits(0);
            ++i;
        } else if (next == u'`') {
            out += subject.substr(0, whole.begin);
            ++i;
        } else if (next == u'\'') {
            out += subject.substr(std::min<std::size_t>(whole.end, subject.size()));
            ++i;
        } else if (const std::size_t digits =
                       groupReferenceLength(replacement, i + 1, groupCount, group)) {
            out += match.groupUnits(group);
            i += digits;
        } else {
            out += unit;
        }
    }
}

} // namespace

std::string replaceMatches(const MatchCollection& matches, std::string_view replacement) {
    const std::u16string replacementUnits = toUtf16(replacement);
    const std::u16string_view subject = matches.subject();
    std::u16string out;
    out.reserve(subject.size());
    std::size_t copiedUpTo = 0;
    for (int index = 0; index < matches.count(); ++index) {
        const Match match = *matches.item(index);
        const CharacterRange whole = match.range();
        if (whole.begin > copiedUpTo) {
            out += subject.substr(copiedUpTo, whole.begin - copiedUpTo);
        }
        appendExpansion(out, replacementUnits, match, subject, matches.groupCount());
        copiedUpTo = std::max<std::size_t>(copiedUpTo, whole.end);
    }
    if (copiedUpTo < subject.size()) {
        out += subject.substr(copiedUpTo);
    }
    return toUtf8(out);
}

} // namespace orvelle::pattern
