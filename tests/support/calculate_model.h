#pragma once

#include <map>
#include <string>
#include <string_view>

// What the calculate command has to leave in a form, worked out from the birthday text alone
// and without the engine's own chart code, so that the fuzz target and the soak test can hold
// the two against each other.
namespace orvelle::test {

using FieldMap = std::map<std::string, std::string, std::less<>>;

struct CalculateOutcome {
    FieldMap fields;
    // An empty birthday asks for one with a message box and writes nothing.
    bool asksForBirthday = false;
};

CalculateOutcome expectedCalculateOutcome(std::string_view birthday, const FieldMap& fieldsBefore);

// The eighteen chart fields of a date given as eight ASCII digits YYYYMMDD.
FieldMap chartFieldsOf(std::string_view eightDigits);

} // namespace orvelle::test
