#pragma once

#include <string>
#include <string_view>

namespace orvelle::pattern {

class MatchCollection;

// The collection's subject with each of its matches replaced by the expansion of
// `replacement`, following JavaScript's rules: $1..$99 insert a capture group (the two-digit
// form only when that group exists, else one digit followed by a literal digit), $& the
// match, $` the text before it, $' the text after it, $$ one dollar sign. Any other $ stays
// as it is, and a group that did not take part inserts nothing.
std::string replaceMatches(const MatchCollection& matches, std::string_view replacement);

} // namespace orvelle::pattern
