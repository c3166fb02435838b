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
// two-digit groups, and writes the chart into the form's fields, one value at a time, each
// stage reading its operands back from the fields the stage before wrote.
//
// Outcomes: an empty birthday shows a message and changes nothing; a birthday that is not
// 8 bytes long clears all eighteen chart fields; 8 bytes without four digit pairs writes the
// groups found and clears the rest of the chart; otherwise the whole chart is written.
void CalculateCommand(Form& form);

// The same, with the matcher of the run made by the given factory (one per run, created
// after the empty test and destroyed before the command returns).
void CalculateCommand(Form& form, const PatternMatcherFactory& makeMatcher);

} // namespace orvelle::engine
