#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvelle::pattern {

class MatchCollection;

// How much longer than the subject, in UTF-16 units, a replacement's result may be; the
// number of pieces it is put together from (a stretch of the subject, or one part of the
// replacement for one match) has the same limit.
constexpr std::size_t kMaxReplacementGrowth = std::size_t{1} << 24;

// The collection's subject with each of its matches replaced by the expansion of
// `replacement`, following JavaScript's rules: $1..$99 insert a capture group (the two-digit
// form only when that group exists, else one digit followed by a literal digit), $& the
// match, $` the text before it, $' the text after it, $$ one dollar sign. Any other $ stays
// as it is, and a group that did not take part inserts nothing. None when the result would
// be longer than that limit allows.
std::optional<std::string> replaceMatches(const MatchCollection& matches,
                                          std::string_view replacement);

} // namespace orvelle::pattern
