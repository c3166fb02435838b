#include "engine/birth_chart.h"

#include <gtest/gtest.h>

#include <string>

namespace orvelle::engine {
namespace {

// Fourteen derived values in the order i j k l m n o s t u v p q r.
struct DateCase {
    const char* date;
    const char* values;
};

std::string derivedValues(const BirthChart& c) {
    return c.i + c.j + c.k + c.l + c.m + c.n + c.o + c.s + c.t + c.u + c.v + c.p + c.q + c.r;
}

TEST(ComputeBirthChart, ChartsOfKnownDates) {
    const DateCase cases[] = {
        {"19851023", "51146522769786"}, // the worked example
        {"20000101", "11252793393729"}, // year 2000: l = 0 + 0 = 0 becomes 5
        {"00000000", "55551126666336"}, // every pair of zeros becomes 5
        {"99999999", "99999999999999"}, // 9 + 9 = 18 folds to 9
        {"20231399", "94254724893966"}, // an impossible date is charted all the same
        {"19850523", "55141566669279"}, // month 05: j = 0 + 5 = 5
        {"19911919", "11112243333663"}, // 19 and 91 fold to 1
    };
    for (const auto& c : cases) {
        const std::string d = c.date;
        const BirthChart chart =
            computeBirthChart(d.substr(0, 2), d.substr(2, 2), d.substr(4, 2), d.substr(6, 2));
        EXPECT_EQ(derivedValues(chart), c.values) << c.date;
        EXPECT_EQ(chart.ef + chart.gh + chart.cd + chart.ab, d) << "groups keep leading zeros";
    }
}

TEST(ComputeBirthChart, PTakesYearSumAndQTakesDayMonthSum) {
    // By hand: m = 6 and n = 5 differ, o = 2, so p = n + o = 7 and q = m + o = 8; swapping m and
    // n in p and q would show.
    const BirthChart chart = computeBirthChart("19", "85", "10", "23");
    EXPECT_EQ(chart.m, "6");
    EXPECT_EQ(chart.n, "5");
    EXPECT_EQ(chart.o, "2");
    EXPECT_EQ(chart.p, "7");
    EXPECT_EQ(chart.q, "8");
}

TEST(ReduceDigitPair, EveryDigitPair) {
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            const int sum = x + y;
            // One fold of a two-digit sum is its digital root; only 0 + 0 gives 0, which is 5.
            const int expected = sum == 0 ? 5 : (sum - 1) % 9 + 1;
            const int result = reduceDigitPair(std::to_string(x), std::to_string(y));
            EXPECT_EQ(result, expected) << x << "+" << y;
            EXPECT_EQ(result, reduceDigitPair(std::to_string(y), std::to_string(x)));
            EXPECT_GE(result, 1);
            EXPECT_LE(result, 9);
        }
    }
}

TEST(ReduceDigitPair, TextsThatAreNotDigitsReadAsZero) {
    EXPECT_EQ(reduceDigitPair("", ""), 5);
    EXPECT_EQ(reduceDigitPair("x", "7"), 7);
    EXPECT_EQ(reduceDigitPair("9999999999999999999999", "1"), 2); // capped, never overflows
}

} // namespace
} // namespace orvelle::engine
