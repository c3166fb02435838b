#include "text/code_page_936.h"

#include <gtest/gtest.h>

#include <string>

namespace orvelle::text {
namespace {

struct LengthCase {
    const char* label;
    std::string utf8;
    std::size_t gbkBytes;
};

TEST(CodePage936, LengthCountsGbkBytes) {
    const LengthCase cases[] = {
        {"empty", "", 0},
        {"ascii date", "19851023", 8},
        {"chinese", "中文", 4},
        {"full-width digits", "１２３４", 8},
        {"full-width colon", "：", 2},
        {"mixed", "ab中cd", 6},
        {"latin with pinyin accent", "é", 2},
        {"emoji is one '?'", "😀", 1},
        {"non-gbk symbol is one '?'", "₿", 1},
        {"control characters", "\t\r\n\x01", 4},
        {"stray continuation byte", "\x80", 1},
        {"truncated sequence", "\xe4\xb8", 2},
        {"overlong slash", "\xc0\xaf", 2},
        // Overlong forms of every length are bytes, not characters: '/' and the last code point
        // of the shorter form, each written one byte too long.
        {"overlong slash in two bytes", "\xc1\xbf", 2},
        {"overlong slash in three bytes", "\xe0\x80\xaf", 3},
        {"overlong U+07FF in three bytes", "\xe0\x9f\xbf", 3},
        {"overlong slash in four bytes", "\xf0\x80\x80\xaf", 4},
        {"overlong U+FFFF in four bytes", "\xf0\x8f\xbf\xbf", 4},
        {"overlong 中 in four bytes", "\xf0\x84\xb8\xad", 4},
        // A real U+FFFD is one character, one '?', unlike the undecodable bytes it stands for.
        {"a real U+FFFD", "\xef\xbf\xbd", 1},
        {"U+FFFD between digits",
         "12\xef\xbf\xbd"
         "34",
         5},
        {"encoded surrogate", "\xed\xa0\x80", 3},
        {"embedded nul", std::string("a\0b", 3), 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gbkLength(c.utf8), c.gbkBytes) << c.label;
    }
}

TEST(CodePage936, OffsetOfUtf16Index) {
    struct Case {
        std::string utf8;
        std::size_t index;
        std::size_t offset;
    };
    const Case cases[] = {
        {"ab中cd", 0, 0},
        {"ab中cd", 2, 2},
        {"ab中cd", 3, 4},
        {"ab中cd", 5, 6},
        {"中文ab ab", 5, 7},     // the second "ab", past two double-byte characters
        {"😀x", 2, 1},            // an emoji takes two UTF-16 units but one "?" byte
        {"ab", 99, 2},           // past the end: the whole length
        {"\xef\xbf\xbdx", 1, 1}, // a real U+FFFD: one unit, one byte
        {"\xe0\x80\xafx", 3, 3}, // an overlong form: one unit and byte per byte
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gbkOffsetOfUtf16Index(c.utf8, c.index), c.offset) << c.utf8 << " @" << c.index;
    }
}

TEST(CodePage936, EncodesWithQuestionMarkForWhatGbkLacks) {
    EXPECT_EQ(toGbk("中a"), "\xd6\xd0"
                            "a");
    EXPECT_EQ(toGbk("x😀y"), "x?y");
    EXPECT_EQ(toGbk("\xff"), "?");
}

// The one place where Windows' code page 936 table and iconv's GBK differ: private-use
// characters, which only Windows encodes (U+E000 to U+E864 and U+F8F5).
TEST(CodePage936, PrivateUseCharactersFollowThePlatformTable) {
#ifdef _WIN32
    EXPECT_EQ(toGbk("\xee\x80\x80"), "\xaa\xa1"); // U+E000
    EXPECT_EQ(gbkLength("\xee\xa1\xa4"), 2u);     // U+E864
    EXPECT_EQ(toGbk("\xef\xa3\xb5"), "\xff");     // U+F8F5, a single byte
#else
    EXPECT_EQ(toGbk("\xee\x80\x80"), "?");
    EXPECT_EQ(gbkLength("\xee\xa1\xa4"), 1u);
    EXPECT_EQ(toGbk("\xef\xa3\xb5"), "?");
#endif
    // Past that range both refuse.
    EXPECT_EQ(toGbk("\xee\xa1\xa5"), "?"); // U+E865
}

TEST(CodePage936, MegabyteTextIsCountedWhole) {
    const std::string big(1 << 20, '7');
    EXPECT_EQ(gbkLength(big), big.size());
    std::string chinese;
    for (int i = 0; i < 100000; ++i) {
        chinese += "中";
    }
    EXPECT_EQ(gbkLength(chinese), 200000u);
}

} // namespace
} // namespace orvelle::text
