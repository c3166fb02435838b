// The analyses and the plate readings must not send a number into the trades that the program's
// own reference boxes tell it to avoid. Which trades those are is read from the reference texts
// themselves: the career pairings name each number's element and the element it should not
// choose ("不要选"), and the "属X行业" lists name that element's trades.
#include "catalogue/analysis_texts.h"
#include "catalogue/reference_texts.h"
#include "reference_tables.h"
#include "text_pieces.h"
#include "tools/plategen/readings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvelle::catalogue {
namespace {

// The trades of one list, as listed: "属木的行业：包括教师//乐师//...//文艺出版等等" gives 教师,
// 乐师, ..., 文艺出版. A run of three slashes counts as one separator.
std::vector<std::string> listedTrades(std::string_view body) {
    constexpr std::string_view kLeadIns[] = {"包括", "有"};
    std::vector<std::string> trades;
    std::string_view rest = body.substr(body.find("：") + std::string_view("：").size());
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        std::string_view trade = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (trade.empty()) {
            continue;
        }
        if (trades.empty()) {
            for (const std::string_view leadIn : kLeadIns) {
                if (trade.starts_with(leadIn)) {
                    trade.remove_prefix(leadIn.size());
                }
            }
        }
        // "科学家等等", "设计等跟火有关的行业": the list's closing words are no trade.
        const std::size_t etc = trade.find("等");
        if (etc != std::string_view::npos && etc > 0) {
            trade = trade.substr(0, etc);
        }
        trades.emplace_back(trade);
    }
    return trades;
}

// The five lists, by the element their title names ("属金行业" is metal's).
std::map<Element, std::vector<std::string>> tradesByElement() {
    std::map<Element, std::vector<std::string>> byElement;
    for (const ReferenceEntry& entry : ReferenceTexts) {
        if (entry.title.starts_with("属") && entry.title.ends_with("行业")) {
            byElement.emplace(Element(between(entry.title, "属", "行业")),
                              listedTrades(entry.body));
        }
    }
    return byElement;
}

// Words a text uses for a listed trade without spelling out the listed name.
const std::map<std::string_view, std::vector<std::string_view>> kOtherNames = {
    {"运动员", {"体育", "竞技"}}, {"主持人", {"播音"}},         {"营销人员", {"销售", "推销"}},
    {"律师", {"法律", "司法"}},   {"会计", {"财务", "审计"}},   {"金融", {"投资"}},
    {"食品加工", {"烘焙"}},       {"餐饮", {"酒店"}},           {"广告媒体", {"传媒"}},
    {"新闻娱乐", {"演艺"}},       {"贸易", {"外贸", "进出口"}}, {"旅游", {"导游"}},
};

// The role a listed name ends in; "精算师" is also written "精算", "营销人员" "营销".
constexpr std::string_view kRoleEndings[] = {"人员", "行业", "师", "家", "人", "员", "业"};
constexpr std::size_t kShortestWord = 2 * std::string_view("字").size();

// Every word that names one of the trades: the listed name, the name without its role ending
// when two or more characters remain, and the other names above.
std::map<std::string, std::string> wordsForTrades(const std::vector<std::string>& trades) {
    std::map<std::string, std::string> wordToTrade;
    for (const std::string& trade : trades) {
        wordToTrade.emplace(trade, trade);
        for (const std::string_view ending : kRoleEndings) {
            const std::string_view name = trade;
            if (name.ends_with(ending) && name.size() - ending.size() >= kShortestWord) {
                wordToTrade.emplace(name.substr(0, name.size() - ending.size()), trade);
                break;
            }
        }
        const auto other = kOtherNames.find(trade);
        if (other != kOtherNames.end()) {
            for (const std::string_view word : other->second) {
                wordToTrade.emplace(word, trade);
            }
        }
    }
    return wordToTrade;
}

// For each number 1 to 9, the words of the trades of the element it should not choose.
std::map<int, std::map<std::string, std::string>> avoidedWordsByNumber() {
    const auto trades = tradesByElement();
    std::map<int, std::map<std::string, std::string>> byNumber;
    for (const auto& [number, pairing] : pairingsByNumber()) {
        byNumber.emplace(number, wordsForTrades(trades.at(pairing.avoided)));
    }
    return byNumber;
}

// The words of `words` that occur in `text`, each with the listed trade it names.
std::vector<std::string> mentioned(std::string_view text,
                                   const std::map<std::string, std::string>& words) {
    std::vector<std::string> found;
    for (const auto& [word, trade] : words) {
        if (text.find(word) != std::string_view::npos) {
            found.push_back(word + " (" + trade + ")");
        }
    }
    return found;
}

TEST(AvoidedTrades, TheReferenceTextsGiveEveryNumberAnElementToAvoidAndItsTrades) {
    const auto pairings = pairingsByNumber();
    const auto trades = tradesByElement();
    ASSERT_EQ(trades.size(), 5u);
    ASSERT_EQ(pairings.size(), 9u);
    for (const auto& [number, pairing] : pairings) {
        SCOPED_TRACE("number " + std::to_string(number));
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 9);
        EXPECT_NE(pairing.own, pairing.avoided);
        ASSERT_TRUE(trades.contains(pairing.own)) << pairing.own;
        ASSERT_TRUE(trades.contains(pairing.avoided)) << pairing.avoided;
        EXPECT_GE(trades.at(pairing.avoided).size(), 20u);
    }
    std::set<std::string> listed;
    for (const auto& [element, list] : trades) {
        listed.insert(list.begin(), list.end());
    }
    for (const auto& [trade, words] : kOtherNames) {
        EXPECT_TRUE(listed.contains(std::string(trade))) << trade << " is in no list";
    }
}

TEST(AvoidedTrades, FindsAListedTradeUnderItsShortAndItsOtherNames) {
    const std::map<std::string, std::string> words =
        wordsForTrades(listedTrades("属水的行业：营销人员//精算师//运动员//林业等相关的行业"));
    EXPECT_EQ(joined(mentioned("擅长营销与精算", words)), "精算 (精算师), 营销 (营销人员)");
    EXPECT_EQ(joined(mentioned("适合体育竞技", words)), "体育 (运动员), 竞技 (运动员)");
    EXPECT_EQ(joined(mentioned("适合销售", words)), "销售 (营销人员)");
    EXPECT_EQ(joined(mentioned("树林", words)), "") << "one character left is no name";
    EXPECT_EQ(joined(mentioned("林业", words)), "林业 (林业)");
}

// Besides the "天赋领域" paragraph, the paragraphs of an analysis that speak of work, counted
// from 1 after the weaknesses line.
const std::map<int, std::vector<std::size_t>> kWorkParagraphs = {
    {1, {6}}, {2, {9}}, {3, {16}}, {4, {12}}, {5, {12}}, {6, {}}, {7, {12}}, {8, {}}, {9, {3}},
};

TEST(AvoidedTrades, NoAnalysisRecommendsATradeOfTheElementItsNumberAvoids) {
    for (const auto& [number, words] : avoidedWordsByNumber()) {
        const auto paragraphs = bodyParagraphs(analysisText(number));
        const std::string label = std::to_string(number) + "号人的天赋领域：";
        std::vector<std::size_t> positions = kWorkParagraphs.at(number);
        for (std::size_t p = 1; p <= paragraphs.size(); ++p) {
            if (paragraphs[p - 1].starts_with(label)) {
                positions.push_back(p);
            }
        }
        ASSERT_EQ(positions.size(), kWorkParagraphs.at(number).size() + 1)
            << "text " << number << " has no single " << label;
        for (const std::size_t p : positions) {
            ASSERT_LE(p, paragraphs.size());
            EXPECT_EQ(joined(mentioned(paragraphs[p - 1], words)), "")
                << "text " << number << " paragraph " << p;
        }
    }
}

// A reading is about work when it speaks of one of these.
constexpr std::string_view kWorkWords[] = {"事业", "生意", "行业", "工作", "谋生",
                                           "从事", "职业", "创业", "买卖"};

bool speaksOfWork(std::string_view reading) {
    for (const std::string_view word : kWorkWords) {
        if (reading.find(word) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Reading N-M stands for a person with both numbers, so neither one's avoided trades fit.
TEST(AvoidedTrades, NoWorkReadingRecommendsATradeEitherOfItsNumbersAvoids) {
    const auto avoided = avoidedWordsByNumber();
    int workReadings = 0;
    for (const plategen::PlatePage& page : plategen::platePages()) {
        for (int second = 1; second <= 9; ++second) {
            const std::string_view reading = page.readings[static_cast<std::size_t>(second - 1)];
            if (!speaksOfWork(reading)) {
                continue;
            }
            ++workReadings;
            for (const int number : {page.digit, second}) {
                EXPECT_EQ(joined(mentioned(reading, avoided.at(number))), "")
                    << "reading " << page.digit << "-" << second << " against number " << number;
            }
        }
    }
    EXPECT_GE(workReadings, 9) << "the business plate alone has nine";
}

} // namespace
} // namespace orvelle::catalogue
