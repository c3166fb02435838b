#pragma once

#include "engine/form.h"

#include <functional>
#include <memory>

namespace orvelle::pattern {
class PatternMatcher;
}

namespace orvelle::engine {

inline constexpr std::string_view kEmptyBirthdayMessage = "请填入生日或日期";
inline constexpr std::string_view kDateGroupPattern = "\\d{2}";
// Length of a birthday YYYYMMDD, in code page 936 bytes.
inline constexpr std::size_t kBirthdayLength = 8;

using PatternMatcherFactory = std::function<std::unique_ptr<pattern::PatternMatcher>()>;

// What the calculate button does: reads the birthday from the form, cuts it into four
// two-digit groups and writes them into the group fields, reads the groups back, and writes the
// chart computed from them into the value fields, one value at a time in chart order. A field
// gives back what was written into it, so these are the values that reading each stage's
// operands back from the fields would give.
//
// Outcomes: an empty birthday shows a message and changes nothing; a birthday that is not
// 8 bytes long clears all eighteen chart fields; 8 bytes without four digit pairs writes the
// groups found and clears the rest of the chart; otherwise the whole chart is written.
void CalculateCommand(Form& form);

// The same, with the matcher of the run made by the given factory (one per run, created
// after the empty test and destroyed before the command returns). A factory that gives no
// matcher leaves the fields as they are and says so in the failure log.
void CalculateCommand(Form& form, const PatternMatcherFactory& makeMatcher);

} // namespace orvelle::engine
