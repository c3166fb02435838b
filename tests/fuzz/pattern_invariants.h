#pragma once

#include "pattern/pattern_matcher.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Properties every answer of a PatternMatcher must have after a search, whatever the pattern
// and the subject. They hold the answers against the subject itself (lengths, positions and
// bytes in code page 936), not against a second regular-expression engine.
namespace orvelle::fuzz {

struct SearchRequest {
    std::string_view pattern;
    std::string_view subject;
    bool caseSensitive = false;
    bool multiline = true;
    bool global = true;
    bool translateQuotes = false;
};

// What a matcher said about one search; a copy of the matcher has to say the same.
struct MatcherAnswers {
    struct Served {
        std::string text;
        int position;
        bool operator==(const Served&) const = default;
    };
    std::string pattern;
    int matchCount = 0;
    int subMatchCount = 0;
    std::vector<Served> matches;
    std::vector<Served> subMatches;
    std::string replaced;
    bool operator==(const MatcherAnswers&) const = default;
};

// The pattern the engine gets: every "#引号" turned into a double quote.
std::string withQuoteTokensTranslated(std::string_view pattern);

// Asks the matcher everything about its last search (which returned `found`), checks each
// answer, and returns them. `matchNumbers` and `groupNumbers` are asked on top of the numbers
// the check always asks (the edges around 1 and the counts, and the int limits).
MatcherAnswers checkAnswers(const pattern::PatternMatcher& matcher, const SearchRequest& request,
                            bool found, std::span<const int> matchNumbers,
                            std::span<const int> groupNumbers, std::string_view replacement);

// A matcher that never searched serves nothing.
void checkServesNothing(const pattern::PatternMatcher& matcher);

} // namespace orvelle::fuzz
