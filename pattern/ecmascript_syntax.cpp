#include "pattern/ecmascript_syntax.h"

#include "pattern/utf16.h"

#include <cstddef>

namespace orvelle::pattern {
namespace {

// The index just after a quantifier that starts at `at` (*, +, ?, {n}, {n,} or {n,m}), or 0
// when none starts there. A brace that does not form a quantifier is a literal character.
std::size_t quantifierEnd(std::u16string_view pattern, std::size_t at) {
    const char16_t unit = pattern[at];
    if (unit == u'*' || unit == u'+' || unit == u'?') {
        return at + 1;
    }
    if (unit != u'{') {
        return 0;
    }
    std::size_t i = at + 1;
    const std::size_t firstDigit = i;
    while (i < pattern.size() && isDigit(pattern[i])) {
        ++i;
    }
    if (i == firstDigit) {
        return 0;
    }
    if (i < pattern.size() && pattern[i] == u',') {
        ++i;
        while (i < pattern.size() && isDigit(pattern[i])) {
            ++i;
        }
    }
    return i < pattern.size() && pattern[i] == u'}' ? i + 1 : 0;
}

// After "(?": the group kinds JavaScript knows.
bool isEcmaScriptGroup(std::u16string_view afterQuestionMark) {
    if (afterQuestionMark.empty()) {
        return false;
    }
    switch (afterQuestionMark[0]) {
    case u':':
    case u'=':
    case u'!':
        return true;
    case u'<':
        // (?<= and (?<! are lookbehinds; anything else after '<' is a group name, which
        // PCRE2 checks itself.
        return afterQuestionMark.size() > 1;
    default:
        return false;
    }
}

} // namespace

bool usesSyntaxOutsideEcmaScript(std::u16string_view pattern) {
    bool inClass = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t unit = pattern[i];
        if (unit == u'\\') {
            ++i; // the escaped unit stands for itself or an escape; it opens nothing
            continue;
        }
        if (inClass) {
            inClass = unit != u']';
            continue;
        }
        if (unit == u'[') {
            inClass = true;
            continue;
        }
        if (unit == u'(') {
            const std::u16string_view rest = pattern.substr(i + 1);
            if (rest.starts_with(u'*')) {
                return true;
            }
            if (rest.starts_with(u'?')) {
                if (!isEcmaScriptGroup(rest.substr(1))) {
                    return true;
                }
                ++i; // the '?' of the group is no quantifier
            }
            continue;
        }
        std::size_t end = quantifierEnd(pattern, i);
        if (end == 0) {
            continue;
        }
        if (end < pattern.size() && pattern[end] == u'?') {
            ++end; // lazy
        }
        if (end < pattern.size() && pattern[end] == u'+') {
            return true;
        }
        i = end - 1;
    }
    return false;
}

} // namespace orvelle::pattern
