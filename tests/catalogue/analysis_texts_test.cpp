#include "catalogue/analysis_texts.h"
#include "support/analysis_pins.h"
#include "text_pieces.h"

#include "text/code_page_936.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orvelle::catalogue {
namespace {

// The expected shape of one text; number runs from 1 to 9 and also indexes AnalysisTexts at number
// - 1.
struct Layout {
    int number;
    std::string strengths, weaknesses;
    std::size_t lines, emptyLines, paragraphs;
    std::map<std::size_t, std::string> labels; // paragraph position from 1 -> label
    std::vector<std::size_t> adjoining;        // k: paragraphs k and k+1 touch
    std::string opening;                       // what paragraph 1 starts with, if fixed
};

// One row per number from 1 to 9, in order. An empty opening matches any first paragraph.
const std::vector<Layout>& layouts() {
    static const std::vector<Layout> table = {
        {1,
         "正面：领导、创造、自信、独立",
         "负面：自我、最佳沉迷者",
         42,
         20,
         19,
         {{10, "1号人的特质："},
          {11, "1号人的缺点："},
          {17, "1号人的人生课题："},
          {18, "1号人的天赋领域："},
          {19, "1号人的人生目标："}},
         {8},
         "1------"},
        {2,
         "正面：沟通 温和 有耐性",
         "负面：犹豫不决、优柔寡断",
         39,
         19,
         17,
         {{14, "2号人的人生课题："}, {16, "2号人的天赋领域："}, {17, "2号人的人生目标："}},
         {},
         "2------"},
        {3,
         "正面：行动威信表达",
         "负面：坏脾气 不专情 任性",
         39,
         19,
         17,
         {{7, "3号人的人生课题："},
          {9, "3号人的人生目标："},
          {10, "3号人的缺点："},
          {12, "3号人的缺点："},
          {15, "3号人的人生课题："},
          {17, "3号人的天赋领域："}},
         {},
         "3----"},
        {4,
         "正面：策划、知识、聪明、稳定",
         "负面：单刀直入、犹疑不定、死板",
         32,
         15,
         14,
         {{11, "4号人的人生课题："}, {13, "4号人的天赋领域："}, {14, "4号人的人生目标："}},
         {2},
         "4----"},
        {5,
         "正面：方向、幽默感、自由自在",
         "负面：固执、猜疑、冲动",
         33,
         16,
         14,
         {{5, "5号人的人生课题："},
          {9, "5号人的人生课题："},
          {13, "5号人的天赋领域："},
          {14, "5号人的人生目标："}},
         {},
         ""},
        {6,
         "正面：忠诚、远见、财富",
         "负面：浪费、挑剔",
         21,
         10,
         8,
         {{7, "6号人的天赋领域："}, {8, "6号人的人生目标："}},
         {},
         "6号"},
        {7,
         "正面：人缘、博学",
         "负面：不体贴、迟缓、冷淡",
         33,
         16,
         14,
         {{2, "7号人："},
          {3, "7号人的人生课题："},
          {10, "7号人的感情："},
          {13, "7号人的天赋领域："},
          {14, "7号人的人生目标："}},
         {},
         ""},
        {8,
         "正面： 责任、丰足、权力、亲善",
         "负面：压力、消极、野心",
         31,
         15,
         13,
         {{7, "8号人的人生课题："}, {12, "8号人的天赋领域："}, {13, "8号人的人生目标："}},
         {},
         ""},
        {9,
         "正面：机会，正直，智慧、爱冒险、洞察力",
         "负面：寂寞、无原则、贪心",
         21,
         10,
         8,
         {{7, "9号人的天赋领域："}, {8, "9号人的人生目标："}},
         {},
         ""},
    };
    return table;
}

// The sentences of a paragraph, each without its closing full stop, question or exclamation
// mark; a label such as "1号人的缺点：" stays with the sentence it opens.
std::vector<std::string> splitSentences(std::string_view paragraph) {
    // A paragraph is cut at whichever of the three marks comes first, so "A。B？C" gives "A", "B"
    // and "C".
    static constexpr std::string_view kEnds[] = {"。", "？", "！"};
    std::vector<std::string> sentences;
    std::size_t start = 0;
    while (start < paragraph.size()) {
        std::size_t end = std::string_view::npos;
        std::size_t endSize = 0;
        for (const std::string_view mark : kEnds) {
            // npos is larger than any found position, so only a real match can lower end.
            const std::size_t at = paragraph.find(mark, start);
            if (at < end) {
                end = at;
                endSize = mark.size();
            }
        }
        const std::size_t stop = end == std::string_view::npos ? paragraph.size() : end;
        // Two marks with nothing between them, or a mark at the very start, give no empty
        // sentence.
        if (stop > start) {
            sentences.emplace_back(paragraph.substr(start, stop - start));
        }
        // When no mark remains, the rest of the paragraph was the last sentence and the loop ends.
        start = end == std::string_view::npos ? paragraph.size() : end + endSize;
    }
    return sentences;
}

// The first `count` characters of a UTF-8 text.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    // offset advances by each decoded character's byte length, so a text shorter than count is
    // returned whole.
    std::size_t offset = 0;
    for (std::size_t i = 0; i < count && offset < text.size(); ++i) {
        offset += text::decodeUtf8At(text, offset).bytes;
    }
    return text.substr(0, offset);
}

TEST(AnalysisTexts, EveryTextFollowsItsLayout) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE("text " + std::to_string(layout.number));
        const std::string_view text = analysisText(layout.number);
        // analysisText(n) must return the same view as the table entry at n - 1.
        EXPECT_EQ(text, AnalysisTexts[static_cast<std::size_t>(layout.number - 1)]);
        // Size is measured in GBK bytes, not UTF-8, and must fall between 4000 and 7000.
        const std::size_t bytes = text::gbkLength(text);
        EXPECT_GE(bytes, 4000u);
        EXPECT_LE(bytes, 7000u);
        EXPECT_EQ(text::toGbk(text).find('?'), std::string::npos) << "every character is GBK";

        const auto lines = splitLines(text);
        const std::string n = std::to_string(layout.number);
        ASSERT_EQ(lines.size(), layout.lines);
        EXPECT_EQ(lines[0], "主性格号码为" + n + "（以下简称" + n + "号人）：");
        EXPECT_EQ(text::gbkLength(lines[0]), 32u);
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], layout.strengths);
        EXPECT_EQ(lines[3], "");
        EXPECT_EQ(lines[4], layout.weaknesses);
        EXPECT_EQ(lines[5], "");

        std::size_t empty = 0;
        std::vector<std::string_view> paragraphs;
        std::vector<std::size_t> adjoining;
        bool previousEmpty = true;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string_view::npos) << "bare CR or LF";
            if (lines[i].empty()) {
                ++empty;
                // The check is skipped for i up to 5, which is the fixed head.
                EXPECT_FALSE(previousEmpty && i > 5) << "two empty lines at line " << i + 1;
                previousEmpty = true;
                continue;
            }
            // The first character must not be a space, and neither may the last.
            EXPECT_EQ(lines[i].find_first_not_of(' '), 0u) << "line " << i + 1;
            EXPECT_FALSE(lines[i].ends_with(' ')) << "line " << i + 1;
            // Before the push, paragraphs.size() is the 1-based position of the previous
            // paragraph. So paragraphs 8 and 9 touching records 8, as in text 1's row.
            if (i >= 6) {
                if (!previousEmpty) {
                    adjoining.push_back(paragraphs.size());
                }
                paragraphs.push_back(lines[i]);
            }
            previousEmpty = false;
        }
        EXPECT_EQ(empty, layout.emptyLines);
        EXPECT_FALSE(lines.back().empty()) << "no trailing line break";
        ASSERT_EQ(paragraphs.size(), layout.paragraphs);
        EXPECT_EQ(adjoining, layout.adjoining);

        for (std::size_t p = 1; p <= paragraphs.size(); ++p) {
            const std::string_view paragraph = paragraphs[p - 1];
            const auto label = layout.labels.find(p);
            // A labelled paragraph must start with its label and carry prose after it. Any other
            // paragraph must have no full-width colon in its first 12 characters, so it does not
            // read like a label.
            if (label != layout.labels.end()) {
                EXPECT_TRUE(paragraph.starts_with(label->second)) << "paragraph " << p;
                EXPECT_GT(paragraph.size(), label->second.size()) << "label with prose";
            } else {
                EXPECT_EQ(firstCharacters(paragraph, 12).find("："), std::string_view::npos)
                    << "paragraph " << p << " starts like a label";
            }
        }
        EXPECT_TRUE(paragraphs.front().starts_with(layout.opening));
        const std::string_view last = paragraphs.back();
        // The last paragraph opens with the number followed by a fixed label; text 3 expects a
        // different label from the others.
        EXPECT_TRUE(
            last.starts_with(n + (layout.number == 3 ? "号人的天赋领域：" : "号人的人生目标：")));
    }
}

TEST(AnalysisTexts, NoParagraphRepeatsAcrossTexts) {
    std::map<std::string_view, int> seen;
    for (int n = 1; n <= 9; ++n) {
        const auto lines = splitLines(analysisText(n));
        for (std::size_t i = 6; i < lines.size(); ++i) {
            if (!lines[i].empty()) {
                EXPECT_TRUE(seen.emplace(lines[i], n).second) << "text " << n << " line " << i + 1;
            }
        }
    }
}

// A sentence copied from one text into another, even with its number changed, reads as filler.
TEST(AnalysisTexts, NoSentenceRepeatsWithinOrAcrossTexts) {
    // Digits become '#' before the lookup, so a sentence repeated with only its number changed
    // still collides. first->second names the text that had it first.
    std::map<std::string, int> seen;
    for (int n = 1; n <= 9; ++n) {
        const auto lines = splitLines(analysisText(n));
        for (std::size_t i = 6; i < lines.size(); ++i) {
            for (std::string sentence : splitSentences(lines[i])) {
                std::replace_if(
                    sentence.begin(), sentence.end(), [](char c) { return c >= '0' && c <= '9'; },
                    '#');
                const auto [first, added] = seen.emplace(sentence, n);
                EXPECT_TRUE(added)
                    << "text " << n << " line " << i + 1 << " repeats a sentence of text "
                    << first->second << ": " << sentence;
            }
        }
    }
}

// The layout above is read against the catalogue's own table; the pins were taken from the
// text files, so a changed character or a text filed under another number shows here.
TEST(AnalysisTexts, EveryTextHoldsItsPinnedWording) {
    // Each pin holds the heading, strengths and weaknesses lines and the SHA-256 of the GBK form
    // for one number.
    for (const test::AnalysisPin& pin : test::kAnalysisPins) {
        const std::string_view text = analysisText(pin.number);
        const auto lines = splitLines(text);
        ASSERT_GE(lines.size(), 5u) << "text " << pin.number;
        EXPECT_EQ(lines[0], pin.heading) << "text " << pin.number;
        EXPECT_EQ(lines[2], pin.strengths) << "text " << pin.number;
        EXPECT_EQ(lines[4], pin.weaknesses) << "text " << pin.number;
        EXPECT_EQ(test::gbkSha256(text), pin.sha256)
            << "text " << pin.number << " differs from its pinned wording";
    }
}

TEST(AnalysisTexts, NumbersOutsideOneToNineGiveEmptyText) {
    // Zero, negatives, 10 and values near the edges of the int range must all yield an empty view.
    for (const int n : {0, -1, 10, 1 << 30, -(1 << 30)}) {
        EXPECT_TRUE(analysisText(n).empty()) << n;
    }
}

} // namespace
} // namespace orvelle::catalogue
