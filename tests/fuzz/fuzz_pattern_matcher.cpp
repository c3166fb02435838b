// Drives every operation of PatternMatcher with a pattern, subject, settings, numbers and a
// replacement taken from the input, and checks the answers with pattern_invariants; then
// checks that a copy keeps answering for its own search after its source searched again.
#include "fuzz_check.h"
#include "pattern_invariants.h"

#include "pattern/pattern_matcher.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using orvelle::fuzz::require;
using orvelle::fuzz::SearchRequest;

// Each text is cut at its end marker or here; -max_len keeps the whole input smaller anyway.
constexpr std::size_t kMaxTextBytes = 1024;

// Four bits of settings: case-sensitive, multiline, global, quote translation.
SearchRequest requestOf(std::string_view pattern, std::string_view subject, unsigned settings) {
    return {pattern,
            subject,
            (settings & 1U) != 0,
            (settings & 2U) != 0,
            (settings & 4U) != 0,
            (settings & 8U) != 0};
}

bool search(orvelle::pattern::PatternMatcher& matcher, const SearchRequest& request) {
    return matcher.search(request.pattern, request.subject, request.caseSensitive,
                          request.multiline, request.global, request.translateQuotes);
}

} // namespace

// Input: texts (pattern, subject, replacement, second pattern, second subject) from the front,
// each ended by a backslash and one more character ("\\\\" is a backslash in a text); the
// settings of both searches and two numbers from the back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto settings = input.ConsumeIntegral<std::uint8_t>();
    const std::array<int, 1> matchNumbers = {input.ConsumeIntegral<int>()};
    const std::array<int, 1> groupNumbers = {input.ConsumeIntegral<int>()};
    const std::string pattern = input.ConsumeRandomLengthString(kMaxTextBytes);
    const std::string subject = input.ConsumeRandomLengthString(kMaxTextBytes);
    const std::string replacement = input.ConsumeRandomLengthString(kMaxTextBytes);
    const std::string secondPattern = input.ConsumeRandomLengthString(kMaxTextBytes);
    const std::string secondSubject = input.ConsumeRandomLengthString(kMaxTextBytes);

    orvelle::pattern::PatternMatcher matcher;
    orvelle::fuzz::checkServesNothing(matcher);

    const SearchRequest first = requestOf(pattern, subject, settings & 0x0FU);
    const bool found = search(matcher, first);
    const orvelle::fuzz::MatcherAnswers answers =
        orvelle::fuzz::checkAnswers(matcher, first, found, matchNumbers, groupNumbers, replacement);

    const std::unique_ptr<orvelle::pattern::PatternMatcher> copy = matcher.copy();
    require(copy != nullptr, "copy gives a matcher");

    const SearchRequest second = requestOf(secondPattern, secondSubject, settings >> 4U);
    const bool foundAgain = search(matcher, second);
    orvelle::fuzz::checkAnswers(matcher, second, foundAgain, matchNumbers, groupNumbers,
                                replacement);

    require(orvelle::fuzz::checkAnswers(*copy, first, found, matchNumbers, groupNumbers,
                                        replacement) == answers,
            "a copy answers for the search it was copied after");
    return 0;
}
