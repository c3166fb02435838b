#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvelle::engine {

// One numerology chart: the four two-digit date groups (leading zeros kept) and the fourteen
// one-digit values derived from them, each named by its chart letter.
struct BirthChart {
    std::string ab; // day
    std::string cd; // month
    std::string ef; // first two digits of the year
    std::string gh; // last two digits of the year
    std::string i, j, k, l;
    std::string m, n;
    std::string o; // root number
    std::string s, t, u, v;
    std::string p, q;
    std::string r;

    bool operator==(const BirthChart&) const = default;
};

// One digit reduction spelt out: the operands as read, their sum, the fold of a two-digit sum
// into its first and last digit, and the result after the zero rule.
struct DigitPairSteps {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t sum = 0;
    bool folded = false;
    int foldFirst = 0; // first decimal digit of the sum, when folded
    int foldLast = 0;  // last decimal digit of the sum, when folded
    bool zeroBecameFive = false;
    int result = 0;
};

DigitPairSteps reduceDigitPairSteps(std::string_view x, std::string_view y);

// Adds two one-digit texts, folds a sum of 10 or more once into the sum of its first and
// last decimal digit, and turns 0 into 5. Each operand is read as its leading decimal
// digits (none reads as 0), so any text gives a defined result.
int reduceDigitPair(std::string_view x, std::string_view y);

// The character at the index of a date group; empty past its end, which reads as 0.
std::string_view groupDigit(std::string_view group, std::size_t index);

// The full chart of the groups ef, gh, cd, ab as they stand in the date YYYYMMDD, by the rules
// of engine/chart_table.h. Each group is taken as its first and second character; a missing
// character reads as 0.
BirthChart computeBirthChart(std::string_view ef, std::string_view gh, std::string_view cd,
                             std::string_view ab);

} // namespace orvelle::engine
