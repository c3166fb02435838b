// The wording of the plates' readings, checked where it is kept: in the plate generator.
#include "text_pieces.h"
#include "tools/plategen/readings.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace orvelle::catalogue {
namespace {

// The longest run of characters, punctuation included, that `b` shares with `a`; a view into `a`.
std::string_view longestSharedRun(std::string_view a, std::string_view b) {
    const auto inA = characters(a);
    const auto inB = characters(b);
    // runEnding[j]: characters in the shared run that ends at inA[i - 1] and inB[j - 1].
    std::vector<std::size_t> runEnding(inB.size() + 1, 0);
    std::size_t bestLength = 0;
    std::size_t bestEnd = 0;
    for (std::size_t i = 1; i <= inA.size(); ++i) {
        for (std::size_t j = inB.size(); j >= 1; --j) {
            runEnding[j] = inA[i - 1] == inB[j - 1] ? runEnding[j - 1] + 1 : 0;
            if (runEnding[j] > bestLength) {
                bestLength = runEnding[j];
                bestEnd = i;
            }
        }
    }
    if (bestLength == 0) {
        return {};
    }
    const std::string_view first = inA[bestEnd - bestLength];
    const std::string_view last = inA[bestEnd - 1];
    return a.substr(static_cast<std::size_t>(first.data() - a.data()),
                    static_cast<std::size_t>(last.data() + last.size() - first.data()));
}

std::string_view reading(int first, int second) {
    for (const plategen::PlatePage& page : plategen::platePages()) {
        if (page.digit == first) {
            return page.readings.at(static_cast<std::size_t>(second - 1));
        }
    }
    ADD_FAILURE() << "no plate " << first;
    return {};
}

// Six characters shared word for word make two readings say the same thing.
constexpr std::size_t kLongestAllowedRun = 5;

TEST(PlateReadings, SharedRunIsFoundWhereverItStands) {
    EXPECT_EQ(longestSharedRun("理财有计划，量入为出", "懂得储蓄，理财有计划，稳步"),
              "理财有计划，");
    EXPECT_EQ(longestSharedRun("朋友能带来财运", "朋友能带来财运"), "朋友能带来财运");
    EXPECT_EQ(longestSharedRun("独立自主", "说话直来直去"), "");
}

TEST(PlateReadings, MirroredReadingsShareNoClause) {
    for (int n = 1; n <= 9; ++n) {
        for (int m = n + 1; m <= 9; ++m) {
            const std::string_view run = longestSharedRun(reading(n, m), reading(m, n));
            EXPECT_LE(characters(run).size(), kLongestAllowedRun)
                << n << "-" << m << " and " << m << "-" << n << " share \"" << run << "\":\n  "
                << reading(n, m) << "\n  " << reading(m, n);
        }
    }
}

// Nine readings on one page each speak of another pairing; a clause they share reads as filler.
TEST(PlateReadings, ReadingsOfOnePlateShareNoClause) {
    for (const plategen::PlatePage& page : plategen::platePages()) {
        for (int m = 1; m <= 9; ++m) {
            for (int k = m + 1; k <= 9; ++k) {
                const std::string_view run =
                    longestSharedRun(reading(page.digit, m), reading(page.digit, k));
                EXPECT_LE(characters(run).size(), kLongestAllowedRun)
                    << page.digit << "-" << m << " and " << page.digit << "-" << k << " share \""
                    << run << "\":\n  " << reading(page.digit, m) << "\n  "
                    << reading(page.digit, k);
            }
        }
    }
}

} // namespace
} // namespace orvelle::catalogue
