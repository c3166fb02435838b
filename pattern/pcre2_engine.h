#pragma once

#include "pattern/regex_engine.h"

#include <memory>

namespace orvelle::pattern {

// An engine on PCRE2 that reads JavaScript-style patterns as closely as PCRE2 allows:
// \uhhhh and \xhh escapes, unknown escapes as literals, \d \w \s \b over ASCII only, an
// unset backreference matching the empty text, [^] for any character, and $ at the very
// end only unless multiline. Lines end at CR, LF or CRLF. PCRE2's own constructs that
// JavaScript refuses (possessive quantifiers, atomic groups, verbs, inline options) do not
// compile. Matching is bounded: a pattern that backtracks without end, or that would scan a
// long subject again from every starting point (also by comparing a backreference with the
// rest of it), gives up quickly and counts as a failed run.
std::unique_ptr<RegexEngine> makePcre2Engine();

} // namespace orvelle::pattern
