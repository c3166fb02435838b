#pragma once

#include "support/gbk_digest.h"

#include <array>
#include <string_view>

// The nine analyses as they were committed, worked out from the text files and not from the
// catalogue: the heading, strengths and weaknesses lines, and the SHA-256 of the whole text's
// code page 936 bytes with CR LF line breaks and no final line break. One changed character
// in a text, or a text shown under another's number, fails against these.
namespace orvelle::test {

struct AnalysisPin {
    int number;
    std::string_view heading;
    std::string_view strengths;
    std::string_view weaknesses;
    std::string_view sha256;
};

// clang-format off
inline constexpr std::array<AnalysisPin, 9> kAnalysisPins = {{
    {1, "主性格号码为1（以下简称1号人）：", "正面：领导、创造、自信、独立", "负面：自我、最佳沉迷者",
     "ecbf939dbc27c8411c68759323c4683026159ebe1235fd65cb6ab19be8516716"},
    {2, "主性格号码为2（以下简称2号人）：", "正面：沟通 温和 有耐性", "负面：犹豫不决、优柔寡断",
     "d7f505cd48a8be3c5ba415c73ab9a5fc2c29fd612d6f20a7f5d035e6be59d31b"},
    {3, "主性格号码为3（以下简称3号人）：", "正面：行动威信表达", "负面：坏脾气 不专情 任性",
     "bca72bf210930a12074d2b470af4ab2d6aaf1c6b3d47fd0f07e38ff5ebb86cd4"},
    {4, "主性格号码为4（以下简称4号人）：", "正面：策划、知识、聪明、稳定", "负面：单刀直入、犹疑不定、死板",
     "f2be8ee7e51cc54b6703097ad20495a798daf129b2f47150145f723ec1570268"},
    {5, "主性格号码为5（以下简称5号人）：", "正面：方向、幽默感、自由自在", "负面：固执、猜疑、冲动",
     "719ed282e72702d5be276b16618a2fc12f64fac2dcacee88f3cd1bf92bc02370"},
    {6, "主性格号码为6（以下简称6号人）：", "正面：忠诚、远见、财富", "负面：浪费、挑剔",
     "a13f4d0f974ffdf6617d862cdcc8495491b0b0122cbe6e5172e5f7d12bc8de11"},
    {7, "主性格号码为7（以下简称7号人）：", "正面：人缘、博学", "负面：不体贴、迟缓、冷淡",
     "b224e589774df013dfd7800c4e769b15412d0f2da1b930b5a95b74dd2435db87"},
    {8, "主性格号码为8（以下简称8号人）：", "正面： 责任、丰足、权力、亲善", "负面：压力、消极、野心",
     "73b525664bb8a5677646930beaf444fa1df482e6742243be59fcfde5966fc85b"},
    {9, "主性格号码为9（以下简称9号人）：", "正面：机会，正直，智慧、爱冒险、洞察力", "负面：寂寞、无原则、贪心",
     "92f7227ecfda1cefba24d73ea8e0dce5888bdd817b3029680239c09b2921b81c"},
}};
// clang-format on

} // namespace orvelle::test
