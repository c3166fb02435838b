/*
 * Checks what a PatternMatcher answers after one search against the subject itself, encoded as
 * code page 936 bytes because every position counts in those bytes. checkAnswers encodes the
 * subject once and reads the pattern and both counts. It then asks for matches and groups at edge
 * numbers and at the caller's numbers, checks the order of the first and last matches, and finally
 * calls replace and compares it with a rebuild from the match positions. Each answer is asked
 * twice, with and without a position pointer that starts at a value no answer can hold. The
 * answers are returned so that a copy's answers can be compared with ==.
 */
#include "pattern_invariants.h"

#include "fuzz_check.h"

#include "text/code_page_936.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace orvelle::fuzz {
namespace {

using Served = MatcherAnswers::Served;

// The position a matcher reports for a match or group it does not serve; askMatch and askSubMatch
// require it together with empty text.
constexpr int kNoPosition = -1;
// No answer can hold this, so a position still holding it was never written.
constexpr int kUnwritten = -2;
// Matches from the first on whose order is checked; every position walks the subject.
constexpr int kOrderedMatches = 8;
// Up to this many matches a replacement is rebuilt from the match positions and compared.
constexpr int kRebuiltMatches = 64;

// Matched byte for byte anywhere in a pattern and skipped as a whole by withQuoteTokensTranslated.
constexpr std::string_view kQuoteToken = "#引号";

// Accepts only well-formed UTF-8: the lead byte sets the length, every following byte must be
// 10xxxxxx, and the decoded value must need that length, lie at or below 0x10FFFF and not be a
// surrogate; for example C0 80 decodes to 0, below 0x80 for two bytes, so it fails.
bool isValidUtf8(std::string_view text) {
    // Indexed by sequence length; entries 0 and 1 are never read, since only lengths 2 to 4 get
    // this far.
    static constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // A lead in 0x80 to 0xBF is a continuation byte and gets length 0, which the next test
        // rejects.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || at + length > text.size()) {
            return false;
        }
        // The mask keeps the lead's payload bits: 0x7F >> 2 is 0x1F (five bits) for two bytes,
        // 0x0F for three, 0x07 for four.
        char32_t codePoint = lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + i]);
            if ((byte & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        if (codePoint < kLowestOfLength[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        at += length;
    }
    return true;
}

// The subject as code page 936 bytes, the space all positions count in.
struct GbkSubject {
    // The subject exactly as searched, compared with the result of replace("$&").
    std::string utf8;
    // What text::toGbk gives for the subject; positions and lengths of answers index into this.
    std::string bytes;
    bool validUtf8;
    // Valid UTF-8 with every character in GBK: then the bytes at a match position are the
    // match's own bytes. Otherwise a "?" stands for a character and the bytes say less.
    bool exact;
};

GbkSubject encodeSubject(std::string_view subject) {
    // The size check ties text::gbkLength, which checkOrder and checkReplacement use to find match
    // ends, to the bytes toGbk really gives.
    GbkSubject encoded{std::string(subject), text::toGbk(subject), isValidUtf8(subject), false};
    require(encoded.bytes.size() == text::gbkLength(subject),
            "gbkLength counts the bytes toGbk gives");
    // A GBK trail byte is never 0x3F, so every "?" in the bytes stands for one character
    // GBK has no code for, unless the subject itself had it.
    encoded.exact = encoded.validUtf8 &&
                    std::ranges::count(encoded.bytes, '?') == std::ranges::count(subject, '?');
    return encoded;
}

// A match must fit inside the subject bytes at its position; its bytes are compared only when the
// subject is exact, as a "?" could stand for any character. Example: "85" at position 2 of
// "19851023" compares bytes 2 and 3.
void checkPlacement(std::string_view text, int position, const GbkSubject& subject,
                    std::string_view what) {
    const std::string gbkText = text::toGbk(text);
    require(position >= 0 &&
                static_cast<std::size_t>(position) + gbkText.size() <= subject.bytes.size(),
            what);
    if (subject.exact) {
        require(
            subject.bytes.compare(static_cast<std::size_t>(position), gbkText.size(), gbkText) == 0,
            what);
    }
}

Served askMatch(const pattern::PatternMatcher& matcher, int number, const GbkSubject& subject) {
    int position = kUnwritten;
    std::string text = matcher.matchText(number, &position);
    require(matcher.matchText(number) == text, "matchText gives one text with or without position");
    require(position != kUnwritten, "matchText writes the position it is given");
    // Example: with a count of 4, the numbers 0, 5, INT_MIN and INT_MAX take this branch.
    if (number < 1 || number > matcher.matchCount()) {
        require(text.empty() && position == kNoPosition, "a match out of range is empty at -1");
    } else {
        require(position != kNoPosition, "a served match has a position");
        checkPlacement(text, position, subject, "a match's bytes stand at its position");
    }
    return {std::move(text), position};
}

Served askSubMatch(const pattern::PatternMatcher& matcher, int matchNumber, int groupNumber,
                   const GbkSubject& subject) {
    int position = kUnwritten;
    std::string text = matcher.subMatchText(matchNumber, groupNumber, &position);
    require(matcher.subMatchText(matchNumber, groupNumber) == text,
            "subMatchText gives one text with or without position");
    require(position != kUnwritten, "subMatchText writes the position it is given");
    // A group exists only for a served match and a group number from 1 to subMatchCount; position
    // -1 there means it took no part, as "(a)?" does on "b".
    const bool groupExists = matchNumber >= 1 && matchNumber <= matcher.matchCount() &&
                             groupNumber >= 1 && groupNumber <= matcher.subMatchCount();
    if (!groupExists || position == kNoPosition) {
        // A group that exists but did not take part has no text either.
        require(text.empty() && position == kNoPosition, "a group not served is empty at -1");
    } else {
        checkPlacement(text, position, subject, "a group's bytes stand at its position");
    }
    return {std::move(text), position};
}

// Matches run left to right without overlapping, and an empty match moves the next one on.
void checkOrder(const Served& earlier, const Served& later) {
    // The end is the position plus the match's GBK length: an empty match at 3 ends at 3, yet the
    // next must start past 3; "85" at 2 ends at 4, and the next may start at 4.
    const auto earlierEnd =
        static_cast<std::size_t>(earlier.position) + text::gbkLength(earlier.text);
    require(later.position > earlier.position &&
                static_cast<std::size_t>(later.position) >= earlierEnd,
            "matches follow each other without overlapping");
}

int plus(int number, int delta) {
    // Widening to 64 bits and clamping keeps count plus or minus 1 in range, so plus(INT_MAX, 1)
    // stays INT_MAX.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{number} + delta, INT_MIN, INT_MAX));
}

std::vector<int> numbersAround(int count, std::span<const int> extra) {
    // Duplicates are kept; with a count of 0 the list is INT_MIN, -1, 0, 1, 2, -1, 0, 1, INT_MAX,
    // and the copy asks the same list, so both answer lists line up.
    std::vector<int> numbers = {INT_MIN,        -1,     0, 1, 2, plus(count, -1), count,
                                plus(count, 1), INT_MAX};
    numbers.insert(numbers.end(), extra.begin(), extra.end());
    return numbers;
}

void checkReplacement(const pattern::PatternMatcher& matcher, const GbkSubject& subject, bool found,
                      std::string_view replacement, const std::string& replaced) {
    // Each replace runs the search again, so the checks below ask for as few as they can.
    if (!found) {
        require(replaced.empty(), "replace gives nothing after a failed search");
        return;
    }
    const int count = matcher.matchCount();
    // Replacing every match with itself must give the subject back; this is asked only when there
    // is a match and the subject is valid UTF-8.
    if (count > 0 && subject.validUtf8) {
        require(matcher.replace("$&") == subject.utf8,
                "putting every match back in its place gives the subject");
    }
    // A rebuild needs exact bytes, a literal replacement and at most kRebuiltMatches matches, each
    // of which costs one more matchText call.
    if (!subject.exact || replacement.find('$') != std::string_view::npos ||
        count > kRebuiltMatches) {
        return;
    }
    // Without '$' the replacement goes in literally between the unmatched stretches.
    const std::string gbkReplacement = text::toGbk(replacement);
    std::string rebuilt;
    std::size_t copiedUpTo = 0;
    // Example: "19851023" with matches at 0, 2, 4 and 6, each two bytes, and replacement "#"
    // rebuilds "####"; "xaby" with "ab" at 1 and "-" rebuilds "x-y".
    for (int number = 1; number <= count; ++number) {
        int position = kUnwritten;
        const std::string text = matcher.matchText(number, &position);
        const auto begin = static_cast<std::size_t>(position);
        require(begin >= copiedUpTo && begin <= subject.bytes.size(),
                "matches follow each other without overlapping");
        rebuilt.append(subject.bytes, copiedUpTo, begin - copiedUpTo);
        rebuilt += gbkReplacement;
        copiedUpTo = begin + text::gbkLength(text);
    }
    // Whatever follows the last match is copied unchanged.
    rebuilt.append(subject.bytes, copiedUpTo);
    require(text::toGbk(replaced) == rebuilt, "replace puts the replacement at every match");
}

} // namespace

// Scans byte by byte and turns each token into one '"', copying every other byte; "#引号\\d+#引号"
// becomes "\"\\d+\"".
std::string withQuoteTokensTranslated(std::string_view pattern) {
    std::string translated;
    for (std::size_t at = 0; at < pattern.size();) {
        if (pattern.substr(at).starts_with(kQuoteToken)) {
            translated += '"';
            at += kQuoteToken.size();
        } else {
            translated += pattern[at++];
        }
    }
    return translated;
}

MatcherAnswers checkAnswers(const pattern::PatternMatcher& matcher, const SearchRequest& request,
                            bool found, std::span<const int> matchNumbers,
                            std::span<const int> groupNumbers, std::string_view replacement) {
    const GbkSubject subject = encodeSubject(request.subject);
    MatcherAnswers answers;
    answers.pattern = matcher.currentPattern();
    // The pattern is compared only after a search that succeeded; after a failed one,
    // currentPattern is recorded but not checked.
    if (found) {
        require(answers.pattern == (request.translateQuotes
                                        ? withQuoteTokensTranslated(request.pattern)
                                        : std::string(request.pattern)),
                "currentPattern is the pattern searched with");
    }
    answers.matchCount = matcher.matchCount();
    answers.subMatchCount = matcher.subMatchCount();
    const int count = answers.matchCount;
    require(count >= 0 && answers.subMatchCount >= 0, "counts are never negative");
    require(found || count == 0, "a failed search has no match");
    require(request.global || count <= 1, "a search that is not global stops at one match");
    require(count > 0 || answers.subMatchCount == 0, "no match, no groups");
    // Matches start at strictly increasing positions in [0, length].
    require(static_cast<std::size_t>(count) <= subject.bytes.size() + 1,
            "no more matches than starting points");

    for (const int number : numbersAround(count, matchNumbers)) {
        answers.matches.push_back(askMatch(matcher, number, subject));
    }
    // Neighbouring pairs among the first kOrderedMatches are checked, and beyond that only the
    // last pair.
    const int ordered = std::min(count, kOrderedMatches);
    for (int number = 1; number < ordered; ++number) {
        checkOrder(askMatch(matcher, number, subject), askMatch(matcher, number + 1, subject));
    }
    if (count > kOrderedMatches) {
        checkOrder(askMatch(matcher, count - 1, subject), askMatch(matcher, count, subject));
    }

    const std::vector<int> groups = numbersAround(answers.subMatchCount, groupNumbers);
    // Groups are asked for a smaller set of match numbers, since each one is asked with every
    // number in groups.
    const std::vector<int> groupMatchNumbers = {INT_MIN, 0, 1, 2, count, plus(count, 1)};
    for (const int matchNumber : groupMatchNumbers) {
        for (const int group : groups) {
            answers.subMatches.push_back(askSubMatch(matcher, matchNumber, group, subject));
        }
    }
    for (const int matchNumber : matchNumbers) {
        for (const int group : groups) {
            answers.subMatches.push_back(askSubMatch(matcher, matchNumber, group, subject));
        }
    }

    // replace runs after all the other questions; its result is part of the answers, so a copy
    // must replace the same way.
    answers.replaced = matcher.replace(replacement);
    checkReplacement(matcher, subject, found, replacement, answers.replaced);
    return answers;
}

void checkServesNothing(const pattern::PatternMatcher& matcher) {
    int position = kUnwritten;
    require(matcher.currentPattern().empty(), "no pattern before the first search");
    require(matcher.matchCount() == 0 && matcher.subMatchCount() == 0,
            "no match before the first search");
    require(matcher.matchText(1, &position).empty() && position == kNoPosition,
            "no match text before the first search");
    // Reset so that a position subMatchText leaves unwritten is not hidden by the -1 matchText
    // wrote.
    position = kUnwritten;
    require(matcher.subMatchText(1, 1, &position).empty() && position == kNoPosition,
            "no group before the first search");
    require(matcher.replace("x").empty(), "nothing to replace before the first search");
}

} // namespace orvelle::fuzz
