#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvelle::pattern {

class MatchCollection;

// A regular-expression engine as PatternMatcher drives it: settings and a pattern are
// written, then the pattern is run over a subject. Texts are UTF-8; offsets in the results
// count UTF-16 units. No operation shows a message.
class RegexEngine {
public:
    virtual ~RegexEngine() = default;

    virtual void setIgnoreCase(bool ignoreCase) = 0;
    virtual bool ignoreCase() const = 0;
    virtual void setMultiline(bool multiline) = 0;
    // Global: every non-overlapping match from left to right; otherwise the first only.
    virtual void setGlobal(bool global) = 0;

    virtual void setPattern(std::string pattern) = 0;
    virtual std::string pattern() const = 0;

    // The matches of the pattern in the subject; null when the pattern does not compile or
    // matching gives up (a resource limit was reached).
    virtual std::shared_ptr<const MatchCollection> execute(std::string_view subject) = 0;
    // The subject with the matches replaced, understanding $1..$99, $&, $`, $' and $$; none
    // when execute would give null or the result would be more
    // than 16 Mi UTF-16 units longer than the subject.
    virtual std::optional<std::string> replace(std::string_view subject,
                                               std::string_view replacement) = 0;
    // Why the last execute or replace came back empty, for the failure log; empty after a
    // success.
    virtual std::string failure() const = 0;
};

} // namespace orvelle::pattern
