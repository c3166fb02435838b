#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvelle::pattern {

class RegexEngine;
class MatchCollection;

// Makes the engine for each search.
using RegexEngineFactory = std::function<std::unique_ptr<RegexEngine>()>;

// Runs a regular expression over a text and hands out the matches one at a time, counted
// from 1. Texts are UTF-8; byte positions count code page 936 bytes. No operation raises an
// error: a failure shows as false from search and empty results afterwards, and its cause goes
// to the failure log (pattern/failure_log.h). Only running out of memory is let through.
class PatternMatcher {
public:
    // Searches with the PCRE2 engine.
    PatternMatcher();
    // Searches with engines from `makeEngine`; a null engine or a throwing factory makes the
    // search fail, std::bad_alloc excepted.
    explicit PatternMatcher(RegexEngineFactory makeEngine);
    virtual ~PatternMatcher();

    // A copy shares the engine and match collection of its source and keeps its own
    // subject text. copy() gives null when copying the engine factory throws.
    PatternMatcher(const PatternMatcher& other);
    PatternMatcher& operator=(const PatternMatcher&) = delete;
    virtual std::unique_ptr<PatternMatcher> copy() const;

    // Runs pattern over subjectText with a new engine; true when the engine returned a
    // match collection (not necessarily a non-empty one). With translateQuotes, every
    // "#引号" in the pattern becomes a double quote first.
    virtual bool search(std::string_view pattern, std::string_view subjectText,
                        bool caseSensitive = false, bool multiline = true, bool global = true,
                        bool translateQuotes = false);
    virtual void noOp();
    // The engine's pattern after quote translation; empty before the first search.
    virtual std::string currentPattern() const;
    // The stored subject with every match replaced ($1..$99, $&, $`, $', $$ understood); only
    // the first match unless the search was global. Empty when the last search had no engine,
    // its pattern did not compile, or the result would be more than 16 Mi UTF-16 units longer
    // than the subject.
    virtual std::string replace(std::string_view replacement = {}) const;
    // Number of matches; 0 when the last search failed or there was none.
    virtual int matchCount() const;
    // Text of match `number` (from 1); when position is given, also the match's code page
    // 936 byte offset in the subject, or -1 when the number cannot be served.
    virtual std::string matchText(int number, int* position = nullptr) const;
    // Text of capture group `groupNumber` of match `matchNumber` (both from 1); when position
    // is given, also the group's own byte offset, or -1 (also for a group that did not take
    // part).
    virtual std::string subMatchText(int matchNumber, int groupNumber,
                                     int* position = nullptr) const;
    // Capture groups of the first match; 0 when there is no first match.
    virtual int subMatchCount() const;

private:
    int bytePositionOf(int characterIndex) const;

    RegexEngineFactory makeEngine_;
    std::shared_ptr<RegexEngine> engine_;
    std::shared_ptr<const MatchCollection> matches_;
    std::string subject_;
};

} // namespace orvelle::pattern
