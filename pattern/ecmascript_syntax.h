#pragma once

#include <string_view>

namespace orvelle::pattern {

// Whether the pattern uses a construct that PCRE2 reads but JavaScript's syntax refuses:
// possessive quantifiers (a*+), the (*VERB) and (*name:...) forms, and every (?...) group other
// than (?:, (?=, (?!, (?<=, (?<! and (?<name>: atomic groups, inline options, comments,
// recursion and conditions. Such patterns do not compile, as in JavaScript. Possessive and
// atomic matching would also let PCRE2 scan a long subject in a single step, which neither its
// match limit nor a step count can interrupt.
bool usesSyntaxOutsideEcmaScript(std::u16string_view pattern);

} // namespace orvelle::pattern
