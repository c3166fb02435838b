/*
 * Works out, without the engine's chart code, what the calculate command should leave in a form
 * for a given birthday text. expectedCalculateOutcome starts from the form's earlier fields and
 * picks one of four cases: an empty birthday only asks for one; a text whose code page 936 length
 * is not eight bytes clears the group and value fields; fewer than four digit pairs writes the
 * pairs found and clears the values; otherwise chartOfGroups writes all eighteen chart fields.
 * chartFieldsOf runs the same chart on an eight-digit date.
 */
#include "support/calculate_model.h"

#include "engine/field_names.h"
#include "text/code_page_936.h"

#include <array>
#include <span>
#include <vector>

namespace orvelle::test {
namespace {

namespace field = engine::field;

constexpr std::size_t kBirthdayBytes = 8;

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every ASCII byte of a UTF-8 text is a character of its own, even next to malformed bytes,
// so scanning bytes finds the same digit pairs as scanning characters.
std::vector<std::string> digitPairs(std::string_view text) {
    std::vector<std::string> pairs;
    // Pairs do not overlap and a lone digit is skipped, so "1990" gives "19" and "90", and "1a23"
    // gives only "23".
    for (std::size_t at = 0; at + 1 < text.size();) {
        if (isAsciiDigit(text[at]) && isAsciiDigit(text[at + 1])) {
            pairs.emplace_back(text.substr(at, 2));
            at += 2;
        } else {
            ++at;
        }
    }
    return pairs;
}

// Both inputs are at most 9, so the sum is at most 18 and one fold brings it to 1–9; 9 + 9 = 18
// becomes 1 + 8 = 9, and 0 + 0 is written as 5.
int reduce(int x, int y) {
    int sum = x + y;
    if (sum >= 10) {
        sum = sum / 10 + sum % 10;
    }
    return sum == 0 ? 5 : sum;
}

int digitSum(std::string_view pair) {
    return reduce(pair[0] - '0', pair[1] - '0');
}

// Takes the groups in text order, year high to day. For 19900101: i = 1, j = 1, k = 1 + 9 = 10,
// which folds to 1, l = 9, m = 2, n = 10, which folds to 1, and the root number o = 3.
FieldMap chartOfGroups(const std::string& ef, const std::string& gh, const std::string& cd,
                       const std::string& ab) {
    const int i = digitSum(ab);
    const int j = digitSum(cd);
    const int k = digitSum(ef);
    const int l = digitSum(gh);
    const int m = reduce(i, j);
    const int n = reduce(k, l);
    const int o = reduce(m, n);
    const int p = reduce(n, o);
    const int q = reduce(m, o);
    const std::array<std::pair<std::string_view, int>, 14> values = {{
        {field::kDaySum, i},
        {field::kMonthSum, j},
        {field::kYearHighSum, k},
        {field::kYearLowSum, l},
        {field::kDayMonthSum, m},
        {field::kYearSum, n},
        {field::kRootNumber, o},
        {field::kOuterS, reduce(i, m)},
        {field::kOuterT, reduce(j, m)},
        {field::kOuterU, reduce(k, n)},
        {field::kOuterV, reduce(l, n)},
        {field::kOuterP, p},
        {field::kOuterQ, q},
        {field::kOuterR, reduce(p, q)},
    }};
    FieldMap chart = {{std::string(field::kYearHigh), ef},
                      {std::string(field::kYearLow), gh},
                      {std::string(field::kMonth), cd},
                      {std::string(field::kDay), ab}};
    for (const auto& [name, value] : values) {
        chart[std::string(name)] = std::to_string(value);
    }
    return chart;
}

void setAll(FieldMap& fields, std::span<const std::string_view> names, const std::string& text) {
    for (const std::string_view name : names) {
        fields[std::string(name)] = text;
    }
}

} // namespace

FieldMap chartFieldsOf(std::string_view eightDigits) {
    const std::string date(eightDigits);
    return chartOfGroups(date.substr(0, 2), date.substr(2, 2), date.substr(4, 2),
                         date.substr(6, 2));
}

CalculateOutcome expectedCalculateOutcome(std::string_view birthday, const FieldMap& fieldsBefore) {
    CalculateOutcome outcome{fieldsBefore, false};
    if (birthday.empty()) {
        outcome.asksForBirthday = true;
        return outcome;
    }
    // A character outside ASCII counts two bytes here, so "1990年1" is eight bytes, while "199001"
    // is six and clears the chart.
    if (text::gbkLength(birthday) != kBirthdayBytes) {
        setAll(outcome.fields, field::kGroupFields, "");
        setAll(outcome.fields, field::kValueFields, "");
        return outcome;
    }
    std::vector<std::string> groups = digitPairs(birthday);
    if (groups.size() < 4) {
        // Missing groups become empty strings, so the group fields are still all written.
        groups.resize(4);
        outcome.fields[std::string(field::kYearHigh)] = groups[0];
        outcome.fields[std::string(field::kYearLow)] = groups[1];
        outcome.fields[std::string(field::kMonth)] = groups[2];
        outcome.fields[std::string(field::kDay)] = groups[3];
        setAll(outcome.fields, field::kValueFields, "");
        return outcome;
    }
    // Only chart fields are overwritten; any other field keeps its earlier text.
    for (auto& [name, value] : chartOfGroups(groups[0], groups[1], groups[2], groups[3])) {
        outcome.fields[name] = value;
    }
    return outcome;
}

} // namespace orvelle::test
