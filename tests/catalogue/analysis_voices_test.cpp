// Nine numbers, nine people: each analysis speaks of the body in its own element's terms, and no
// two analyses tell the same thing in the same words.
#include "catalogue/analysis_texts.h"
#include "reference_tables.h"
#include "text_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvelle::catalogue {
namespace {

// The signs of `signs` that `text` names, as the disease table writes them; a sign that only
// stands inside a longer one it names ("肝脏" in "肝脏胆囊") is not counted twice.
std::vector<std::string> namedSigns(std::string_view text, const std::vector<std::string>& signs) {
    std::vector<std::string> found;
    for (const std::string& sign : signs) {
        for (std::size_t at = text.find(sign); at != std::string_view::npos;
             at = text.find(sign, at + 1)) {
            const bool inLonger = std::ranges::any_of(signs, [&](const std::string& longer) {
                if (longer.size() <= sign.size() || longer.find(sign) == std::string::npos) {
                    return false;
                }
                const std::size_t offset = longer.find(sign);
                return at >= offset && text.substr(at - offset).starts_with(longer);
            });
            if (!inLonger) {
                found.push_back(sign);
                break;
            }
        }
    }
    return found;
}

TEST(AnalysisVoices, SignsAreFoundAsTheTableWritesThem) {
    const std::vector<std::string> wood = {"肝脏", "肝脏胆囊", "眼睛", "抽筋"};
    EXPECT_EQ(joined(namedSigns("肝脏胆囊不好，眼睛也累", wood)), "肝脏胆囊, 眼睛");
    EXPECT_EQ(joined(namedSigns("肝脏胆囊和肝脏", wood)), "肝脏, 肝脏胆囊");
    EXPECT_EQ(joined(namedSigns("眼神疲惫，腿脚抽搐", wood)), "");
}

TEST(AnalysisVoices, EveryTextNamesSignsOfItsOwnElementOnly) {
    const auto signs = diseaseSignsByElement();
    ASSERT_EQ(signs.size(), 5u);
    for (const auto& [number, pairing] : pairingsByNumber()) {
        SCOPED_TRACE("text " + std::to_string(number) + " (" + pairing.own + ")");
        const std::string_view text = analysisText(number);
        const std::vector<std::string>& own = signs.at(pairing.own);
        EXPECT_GE(namedSigns(text, own).size(), 2u)
            << "names only: " << joined(namedSigns(text, own));
        for (const auto& [element, theirs] : signs) {
            if (element == pairing.own) {
                continue;
            }
            std::vector<std::string> onlyTheirs;
            for (const std::string& sign : theirs) {
                if (std::ranges::find(own, sign) == own.end()) {
                    onlyTheirs.push_back(sign);
                }
            }
            EXPECT_EQ(joined(namedSigns(text, onlyTheirs)), "") << "signs of " << element;
        }
    }
}

// The prose of a body paragraph as the texts are compared: without the label or the opening
// digit and hyphens that the layout fixes, and with every digit read alike, so that "3号人在…"
// and "5号人在…" count as the same words.
std::string prose(std::string_view paragraph) {
    constexpr std::string_view kColon = "：";
    constexpr std::size_t kLongestLabelBytes = std::string_view("9号人的天赋领域：").size();
    std::string_view rest = paragraph;
    const std::size_t colon = rest.find(kColon);
    if (!rest.empty() && rest[0] >= '1' && rest[0] <= '9' && rest.substr(1).starts_with("号人") &&
        colon != std::string_view::npos && colon + kColon.size() <= kLongestLabelBytes) {
        rest.remove_prefix(colon + kColon.size());
    } else if (rest.size() > 1 && rest[0] >= '1' && rest[0] <= '9' && rest[1] == '-') {
        rest.remove_prefix(rest.find_first_not_of('-', 1));
    }
    std::string masked(rest);
    for (char& c : masked) {
        if (c >= '0' && c <= '9') {
            c = '#';
        }
    }
    return masked;
}

constexpr std::size_t kSharedRun = 8; // characters, punctuation included

using Texts = std::map<int, std::vector<std::string>>; // number -> prose of its paragraphs

// Each stretch of `a`'s prose that `b` also has, as runs of `kSharedRun` characters or longer.
std::vector<std::string> sharedRuns(const std::vector<std::string>& a,
                                    const std::vector<std::string>& b) {
    std::set<std::string> inB;
    for (const std::string& paragraph : b) {
        const auto chars = characters(paragraph);
        for (std::size_t i = 0; i + kSharedRun <= chars.size(); ++i) {
            const char* begin = chars[i].data();
            const char* end = chars[i + kSharedRun - 1].data() + chars[i + kSharedRun - 1].size();
            inB.emplace(begin, end);
        }
    }
    std::vector<std::string> runs;
    for (const std::string& paragraph : a) {
        const auto chars = characters(paragraph);
        const char* runBegin = nullptr;
        const char* runEnd = nullptr;
        for (std::size_t i = 0; i + kSharedRun <= chars.size(); ++i) {
            const char* begin = chars[i].data();
            const char* end = chars[i + kSharedRun - 1].data() + chars[i + kSharedRun - 1].size();
            if (!inB.contains(std::string(begin, end))) {
                continue;
            }
            if (runEnd != nullptr && begin < runEnd) {
                runEnd = end; // overlaps the run found so far: one longer run
                continue;
            }
            if (runBegin != nullptr) {
                runs.emplace_back(runBegin, runEnd);
            }
            runBegin = begin;
            runEnd = end;
        }
        if (runBegin != nullptr) {
            runs.emplace_back(runBegin, runEnd);
        }
    }
    return runs;
}

Texts proseOfTexts(const std::map<int, std::string_view>& analyses) {
    Texts texts;
    for (const auto& [number, analysis] : analyses) {
        for (const std::string_view paragraph : bodyParagraphs(analysis)) {
            texts[number].push_back(prose(paragraph));
        }
    }
    return texts;
}

TEST(AnalysisVoices, SharedRunsAreFoundPastLabelsAndNumbers) {
    const Texts texts = proseOfTexts({
        {1, "h\r\n\r\ns\r\n\r\nw\r\n\r\n1------起点。\r\n\r\n1号人的人生课题：放下执念，"
            "学会倾听。\r\n\r\n1号人在感情里总想赢。"},
        {2, "h\r\n\r\ns\r\n\r\nw\r\n\r\n2------起点。\r\n\r\n2号人的人生课题：敢于拒绝，"
            "学会倾听别人。\r\n\r\n朋友都说，2号人在感情里总想赢。"},
    });
    EXPECT_EQ(joined(sharedRuns(texts.at(1), texts.at(2))), "#号人在感情里总想赢。")
        << "a label, the opening hyphens and a short phrase are no shared run";
}

TEST(AnalysisVoices, NoTwoTextsTellTheSameThingInTheSameWords) {
    std::map<int, std::string_view> analyses;
    for (int n = 1; n <= 9; ++n) {
        analyses.emplace(n, analysisText(n));
    }
    const Texts texts = proseOfTexts(analyses);
    for (int a = 1; a <= 9; ++a) {
        for (int b = a + 1; b <= 9; ++b) {
            EXPECT_EQ(joined(sharedRuns(texts.at(a), texts.at(b))), "")
                << "texts " << a << " and " << b << " share these runs";
        }
    }
}

// The analyses speak of their people in the third person; "你" belongs only inside quoted speech.
TEST(AnalysisVoices, NoTextAddressesTheReader) {
    for (int n = 1; n <= 9; ++n) {
        const std::string_view text = analysisText(n);
        int depth = 0;
        const auto chars = characters(text);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            if (chars[i] == "“") {
                ++depth;
            } else if (chars[i] == "”") {
                --depth;
            } else if (depth == 0 && (chars[i] == "你" || chars[i] == "您")) {
                std::string near;
                for (std::size_t j = i; j < std::min(chars.size(), i + 12); ++j) {
                    near += chars[j];
                }
                ADD_FAILURE() << "text " << n << " speaks to the reader: " << near;
            }
        }
        EXPECT_EQ(depth, 0) << "text " << n << " leaves a quotation open";
    }
}

} // namespace
} // namespace orvelle::catalogue
