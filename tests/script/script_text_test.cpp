#include "script/script_text.h"

#include <gtest/gtest.h>

#include <algorithm>

using orvelle::script::scriptPairs;
using orvelle::script::toTraditional;

TEST(ScriptText, ALiteralOfTheSourcesComesBackInItsTraditionalForm) {
    EXPECT_EQ(toTraditional("请填入生日或日期"), "請填入生日或日期");
    EXPECT_EQ(toTraditional("本元数命格分析"), "本元數命格分析");
    EXPECT_EQ(toTraditional("属金行业"), "屬金行業");
}

TEST(ScriptText, AComposedTextIsConvertedLiteralByLiteral) {
    // A tooltip as the chart composes it from the engine's literals, digits and letters.
    EXPECT_EQ(toTraditional("日 ab 的两位数字相加"), "日 ab 的兩位數字相加");
    EXPECT_EQ(toTraditional("本元数 7 的命格分析"), "本元數 7 的命格分析");
    EXPECT_EQ(toTraditional("0 + 0 = 0 → 0 记作 5"), "0 + 0 = 0 → 0 記作 5");
}

TEST(ScriptText, TextOutsideTheLiteralsIsKeptWhole) {
    EXPECT_EQ(toTraditional(""), "");
    EXPECT_EQ(toTraditional("Orvellev1.0     "), "Orvellev1.0     ");
    // Characters that belong to no literal stay, and no UTF-8 sequence is cut.
    EXPECT_EQ(toTraditional("鼹鼠 12"), "鼹鼠 12");
    EXPECT_EQ(toTraditional("\xF0\x9F\x98\x80 本元数"), "\xF0\x9F\x98\x80 本元數");
}

TEST(ScriptText, ThePairsAreSortedAndUnique) {
    const auto pairs = scriptPairs();
    ASSERT_FALSE(pairs.empty());
    EXPECT_TRUE(std::ranges::adjacent_find(pairs, [](const auto& a, const auto& b) {
                    return !(a.simplified < b.simplified);
                }) == pairs.end());
}
