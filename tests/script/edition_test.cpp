/*
 * Table-driven checks of chooseScript, which picks Simplified or Traditional from a LANGUAGE value
 * and a locale string. The expected results give Traditional for Taiwan, Hong Kong or Macau
 * regions and for a Hant script tag, in either letter case, and Simplified for everything else. A
 * Chinese name in LANGUAGE takes precedence over the locale, unless the locale is C or POSIX.
 */
#include "script/edition.h"

#include <gtest/gtest.h>

#include <string_view>

using orvelle::script::chooseScript;
using orvelle::script::Script;

namespace {

struct Case {
    std::string_view language; // LANGUAGE, empty where unset
    std::string_view locale;
    Script expected;
};

// One-letter aliases keep the case tables in aligned columns.
constexpr Script S = Script::Simplified;
constexpr Script T = Script::Traditional;

} // namespace

TEST(Edition, FollowsTheLocaleWhereLanguageIsUnset) {
    // Near misses such as "zh_TWN", "zhx_TW" and "zh_CN@hant" must not count as Traditional, so
    // only whole region or script parts match.
    const Case cases[] = {
        {"", "zh_TW.UTF-8", T}, {"", "zh_HK.UTF-8", T}, {"", "zh_MO.UTF-8", T},
        {"", "zh_TW", T},       {"", "zh_TW.Big5", T},  {"", "zh-Hant-TW", T},
        {"", "zh_Hant", T},     {"", "zh_Hant_CN", T},  {"", "ZH-HK", T},
        {"", "zh_CN.UTF-8", S}, {"", "zh_SG.UTF-8", S}, {"", "zh-Hans-HK", S},
        {"", "zh_Hans", S},     {"", "zh", S},          {"", "C.UTF-8", S},
        {"", "C", S},           {"", "POSIX", S},       {"", "", S},
        {"", "en_US.UTF-8", S}, {"", "de_DE@euro", S},  {"", "zh_TWN", S},
        {"", "zhx_TW", S},      {"", "zh_CN@hant", S},
    };
    for (const Case& c : cases) {
        // The locale is streamed on failure to show which row failed.
        EXPECT_EQ(chooseScript(c.language, c.locale), c.expected) << c.locale;
    }
}

TEST(Edition, TheFirstChineseNameOfLanguageComesFirst) {
    // LANGUAGE is a colon-separated list; empty items, as in ":zh_MO:", are skipped. A bare "zh"
    // counts as Simplified even under a Taiwan locale.
    const Case cases[] = {
        {"zh_TW", "zh_CN.UTF-8", T},
        {"zh_CN", "zh_TW.UTF-8", S},
        {"zh_HK:zh_CN", "en_US.UTF-8", T},
        {"zh_CN:zh_TW", "en_US.UTF-8", S},
        // No edition in English: the first Chinese name decides, then the locale.
        {"en:zh_TW", "zh_CN.UTF-8", T},
        {"en:de", "zh_TW.UTF-8", T},
        {"en_GB:en", "zh_CN.UTF-8", S},
        {":zh_MO:", "en_US.UTF-8", T},
        {"zh", "zh_TW.UTF-8", S},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseScript(c.language, c.locale), c.expected)
            << c.language << " with " << c.locale;
    }
}

TEST(Edition, LanguageCountsNotUnderTheCLocale) {
    // As gettext has it: a program started with LANG=C speaks the C locale whatever LANGUAGE says.
    EXPECT_EQ(chooseScript("zh_TW", "C.UTF-8"), S);
    // The bare C and POSIX names override LANGUAGE just as C.UTF-8 does.
    EXPECT_EQ(chooseScript("zh_TW", "C"), S);
    EXPECT_EQ(chooseScript("zh_TW", "POSIX"), S);
}
