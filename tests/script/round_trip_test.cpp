// The Traditional edition against OpenCC itself: every Traditional text, converted back, gives
// its Simplified source, converting it again changes nothing, and it holds no Simplified-only
// character. The only exceptions are the phrases of the reviewed corrections table, which this
// test reads, so a difference nobody has reviewed fails here.
//
// Back with tw2s, and with tw2sp where tw2s leaves a Taiwan word: the edition is made with
// s2twp, which also puts Taiwan's words for some phrases (软件 becomes 軟體), and only tw2sp
// undoes those. tw2sp alone will not do, as it also turns Taiwan words that were never
// converted into mainland ones (複製 into 拷贝, 圖示 into 图标). So each phrase between two
// punctuation marks must come back by one or the other.

#include "catalogue/analysis_texts.h"
#include "script/script_text.h"
#include "support/opencc_tables.h"
#include "tools/plategen/readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace orvelle;

namespace {

struct Correction {
    std::string simplified;
    std::string traditional;
    std::string reason;
};

std::vector<Correction> readCorrections() {
    std::ifstream table(ORVELLE_HANT_CORRECTIONS);
    if (!table) {
        throw std::runtime_error("cannot read " ORVELLE_HANT_CORRECTIONS);
    }
    std::vector<Correction> corrections;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        std::istringstream fields(line);
        Correction correction;
        std::getline(fields, correction.simplified, '\t');
        std::getline(fields, correction.traditional, '\t');
        std::getline(fields, correction.reason);
        corrections.push_back(correction);
    }
    // Longer phrases first, as the build applies them.
    std::stable_sort(corrections.begin(), corrections.end(),
                     [](const Correction& a, const Correction& b) {
                         return a.simplified.size() > b.simplified.size();
                     });
    return corrections;
}

const std::vector<Correction>& corrections() {
    static const std::vector<Correction> table = readCorrections();
    return table;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// A private-use character of its own for each correction, which OpenCC passes unchanged.
std::string placeholder(std::size_t index) {
    const auto code = static_cast<char32_t>(0xF0000 + index);
    return {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

// The text with each corrected phrase, in its Simplified or its Traditional form, held out.
std::string heldOut(std::string text, bool traditional) {
    for (std::size_t i = 0; i < corrections().size(); ++i) {
        const Correction& c = corrections()[i];
        replaceAll(text, traditional ? c.traditional : c.simplified, placeholder(i));
    }
    return text;
}

struct TextPair {
    std::string name;
    std::string_view simplified;
    std::string_view traditional;
};

std::string readFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(std::string("cannot read ") + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What a desktop shows of the program: the desktop entry's zh_CN keys beside their zh_TW and
// zh_HK keys, the metainfo's zh_CN texts beside their zh-TW ones, in order, and the installer's
// Simplified strings beside their Traditional ones.
std::vector<std::pair<std::string, std::string>> desktopTexts() {
    static const std::string entry = readFile(ORVELLE_DESKTOP_ENTRY);
    static const std::string metainfo = readFile(ORVELLE_METAINFO);
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::regex simplifiedKey(R"(\n(\w+)\[zh_CN\]=([^\n]*))");
    for (std::sregex_iterator key(entry.begin(), entry.end(), simplifiedKey), end; key != end;
         ++key) {
        for (const char* region : {"zh_TW", "zh_HK"}) {
            const std::regex traditionalKey("\n" + (*key)[1].str() + "\\[" + region +
                                            "\\]=([^\n]*)");
            std::smatch found;
            pairs.emplace_back((*key)[2].str(),
                               std::regex_search(entry, found, traditionalKey)
                                   ? found[1].str()
                                   : "(no " + (*key)[1].str() + "[" + region + "])");
        }
    }
    const std::regex simplifiedText(R"!(xml:lang="zh_CN">([^<]*)<)!");
    const std::regex traditionalText(R"!(xml:lang="zh-TW">([^<]*)<)!");
    std::sregex_iterator traditional(metainfo.begin(), metainfo.end(), traditionalText);
    for (std::sregex_iterator text(metainfo.begin(), metainfo.end(), simplifiedText), end;
         text != end; ++text) {
        pairs.emplace_back((*text)[1].str(),
                           traditional != end ? (*traditional++)[1].str() : "(no zh-TW text)");
    }
    // The installer's pages: each Simplified string beside its Traditional one.
    static const std::string installer = readFile(ORVELLE_INSTALLER_SCRIPT);
    const std::regex simplifiedString(R"!(LangString (\w+) \$\{LANG_SIMPCHINESE\} "([^"]*)")!");
    for (std::sregex_iterator text(installer.begin(), installer.end(), simplifiedString), end;
         text != end; ++text) {
        const std::regex traditionalString("LangString " + (*text)[1].str() +
                                           R"!( \$\{LANG_TRADCHINESE\} "([^"]*)")!");
        std::smatch found;
        pairs.emplace_back((*text)[2].str(), std::regex_search(installer, found, traditionalString)
                                                 ? found[1].str()
                                                 : "(no Traditional " + (*text)[1].str() + ")");
    }
    return pairs;
}

std::vector<TextPair> everyText() {
    std::vector<TextPair> texts;
    static const auto desktop = desktopTexts();
    for (const auto& [simplified, traditional] : desktop) {
        texts.push_back(
            {"the desktop's \"" + simplified.substr(0, 60) + "\"", simplified, traditional});
    }
    for (const script::ScriptPair& pair : script::scriptPairs()) {
        texts.push_back({"the string \"" + std::string(pair.simplified.substr(0, 60)) + "\"",
                         pair.simplified, pair.traditional});
    }
    // The Chinese manual pages whole; their troff markup is ASCII, which no conversion touches.
    static const std::string manualPage = readFile(ORVELLE_MANUAL_PAGE_SIMPLIFIED);
    static const std::string traditionalManualPage = readFile(ORVELLE_MANUAL_PAGE_TRADITIONAL);
    texts.push_back({"the manual page", manualPage, traditionalManualPage});
    for (int n = 1; n <= 9; ++n) {
        texts.push_back({"analysis text " + std::to_string(n), catalogue::analysisText(n),
                         catalogue::traditionalAnalysisText(n)});
    }
    const auto pages = plategen::platePages();
    const auto traditionalPages = plategen::traditional::platePages();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string plate = "plate " + std::to_string(pages[page].digit);
        texts.push_back({plate + " title", pages[page].title, traditionalPages[page].title});
        for (std::size_t i = 0; i < pages[page].readings.size(); ++i) {
            texts.push_back({plate + " reading " + std::to_string(i + 1), pages[page].readings[i],
                             traditionalPages[page].readings[i]});
        }
    }
    return texts;
}

// Where two texts first part, for a readable failure.
std::string firstDifference(std::string_view a, std::string_view b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    while (at > 0 && (static_cast<unsigned char>(a[at]) & 0xC0) == 0x80) {
        --at;
    }
    const std::size_t from = at >= 24 ? at - 24 : 0;
    return "\"" + std::string(a.substr(from, 60)) + "\" against \"" +
           std::string(b.substr(from, 60)) + "\"";
}

// The text cut at its punctuation, spaces and line breaks, which the conversions keep as they
// are: the phrases OpenCC converts, each on its own.
std::vector<std::string> phrasesOf(std::string_view text) {
    static constexpr std::string_view kMarks[] = {"，", "。", "、", "；", "：", "！", "？", "（",
                                                  "）", "“",  "”",  "《", "》", "·",  "——"};
    std::vector<std::string> phrases(1);
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) < 0x80 && !std::isalnum(static_cast<unsigned char>(c))) {
            phrases.emplace_back();
            ++at;
            continue;
        }
        const auto mark = std::ranges::find_if(
            kMarks, [&](std::string_view m) { return text.substr(at).starts_with(m); });
        if (mark != std::end(kMarks)) {
            phrases.emplace_back();
            at += mark->size();
            continue;
        }
        phrases.back() += c;
        ++at;
    }
    return phrases;
}

std::u32string codePoints(std::string_view utf8) {
    std::u32string result;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t i = 1; i < length && at + i < utf8.size(); ++i) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        }
        result.push_back(code);
        at += length;
    }
    return result;
}

// A phrase comes back when tw2s or tw2sp gives its source, or, where it holds a Taiwan word
// and a character tw2sp would turn into another mainland word, when every character of the
// source is at its place in one of the two.
bool comesBack(const std::string& source, const std::string& byCharacters,
               const std::string& byPhrases) {
    if (byCharacters == source || byPhrases == source) {
        return true;
    }
    const std::u32string wanted = codePoints(source);
    const std::u32string first = codePoints(byCharacters);
    const std::u32string second = codePoints(byPhrases);
    if (first.size() != wanted.size() || second.size() != wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (first[i] != wanted[i] && second[i] != wanted[i]) {
            return false;
        }
    }
    return true;
}

std::size_t occurrences(std::string_view text, std::string_view phrase) {
    std::size_t count = 0;
    for (std::size_t at = text.find(phrase); at != std::string_view::npos;
         at = text.find(phrase, at + phrase.size())) {
        ++count;
    }
    return count;
}

} // namespace

TEST(TraditionalEdition, BackToSimplifiedGivesTheSourceOutsideTheCorrections) {
    const auto& characters = test::openccConverter("tw2s");
    const auto& phrases = test::openccConverter("tw2sp");
    for (const TextPair& text : everyText()) {
        const std::vector<std::string> source =
            phrasesOf(heldOut(std::string(text.simplified), false));
        const std::vector<std::string> traditional =
            phrasesOf(heldOut(std::string(text.traditional), true));
        ASSERT_EQ(traditional.size(), source.size()) << text.name << " is punctuated otherwise";
        for (std::size_t i = 0; i < source.size(); ++i) {
            const std::string byCharacters = characters.Convert(traditional[i]);
            const std::string byPhrases = phrases.Convert(traditional[i]);
            EXPECT_TRUE(comesBack(source[i], byCharacters, byPhrases))
                << text.name << ": " << traditional[i] << " comes back as " << byCharacters
                << " or " << byPhrases << ", not as " << source[i];
        }
    }
}

TEST(TraditionalEdition, ConvertingAgainChangesNothing) {
    const auto& again = test::openccConverter("s2twp");
    for (const TextPair& text : everyText()) {
        const std::string traditional = heldOut(std::string(text.traditional), true);
        const std::string converted = again.Convert(traditional);
        EXPECT_TRUE(converted == traditional)
            << text.name << ": " << firstDifference(converted, traditional);
    }
}

TEST(TraditionalEdition, HoldsNoSimplifiedOnlyCharacter) {
    for (const TextPair& text : everyText()) {
        EXPECT_EQ(test::simplifiedOnlyIn(text.traditional), "") << text.name;
    }
    // The check itself sees the Simplified source.
    EXPECT_NE(test::simplifiedOnlyIn(catalogue::analysisText(1)), "");
}

TEST(TraditionalEdition, EveryCorrectionIsNeededAndUsed) {
    const auto& opencc = test::openccConverter("s2twp");
    const auto& back = test::openccConverter("tw2s");
    for (const Correction& c : corrections()) {
        EXPECT_FALSE(c.reason.empty()) << c.simplified << " has no reason";
        // Each correction stands where its phrase stands in a text of the program, and says
        // something OpenCC alone would not: a form s2twp does not give there, or one that
        // tw2s does not take back or s2twp does not leave as it is.
        bool used = false;
        bool needed = back.Convert(c.traditional) != c.simplified ||
                      opencc.Convert(c.traditional) != c.traditional;
        for (const TextPair& text : everyText()) {
            const std::size_t count = occurrences(text.simplified, c.simplified);
            if (count == 0) {
                continue;
            }
            used = true;
            EXPECT_GE(occurrences(text.traditional, c.traditional), count)
                << c.simplified << " in " << text.name;
            const std::string plain = opencc.Convert(std::string(text.simplified));
            const std::string returned = back.Convert(std::string(text.traditional));
            needed = needed || occurrences(plain, c.traditional) < count ||
                     occurrences(returned, c.simplified) < count;
        }
        EXPECT_TRUE(used) << c.simplified << " occurs in no text; remove it from the table";
        EXPECT_TRUE(!used || needed) << c.simplified << ": OpenCC gives " << c.traditional
                                     << " by itself; remove it from the table";
    }
}
