/*
 * Checks each catalogue reference entry against fixed expectations. One test checks every listed
 * entry's size, measured by text::gbkLength rather than as the byte size of the UTF-8 string, and
 * its line count. It also checks that line breaks are CR LF pairs only, with none at either end of
 * a body. Another test compares each entry's title in full and its body by a pinned digest. A last
 * test pins runs of spaces, colon forms and separators that a digest mismatch would not point to.
 */
#include "catalogue/reference_texts.h"

#include "support/reference_pins.h"
#include "text/code_page_936.h"

#include <gtest/gtest.h>

#include <string>

namespace orvelle::catalogue {
namespace {

// Counts one more line than there are CR LF pairs, so an empty text counts as one line and
// "a\r\nb" as two; a lone CR or LF adds nothing here.
std::size_t lineCount(std::string_view text) {
    std::size_t lines = 1;
    // Searching from two bytes past each match counts "\r\n\r\n" as two breaks, giving three lines
    // with an empty one between.
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", at + 2)) {
        ++lines;
    }
    return lines;
}

TEST(ReferenceTexts, EveryEntryHasItsSizeInCodePage936) {
    const struct {
        ReferenceKey key;
        std::size_t titleBytes, bodyBytes, bodyLines;
    } table[] = {
        {ReferenceKey::MetalIndustries, 8, 258, 1},
        {ReferenceKey::WoodIndustries, 8, 261, 1},
        {ReferenceKey::WaterIndustries, 8, 218, 1},
        {ReferenceKey::FireIndustries, 8, 297, 1},
        {ReferenceKey::EarthIndustries, 8, 304, 1},
        {ReferenceKey::CareerPairings, 14, 303, 5},
        {ReferenceKey::TripletPredictions, 12, 287, 9},
        {ReferenceKey::GenerationCycles, 10, 349, 19},
        {ReferenceKey::ElementDiseases, 57, 364, 9},
        {ReferenceKey::MotherGenes, 9, 237, 17},
    };
    for (const auto& row : table) {
        const ReferenceEntry& entry = referenceEntry(row.key);
        // The key's numeric value is streamed into each failure so it names the entry that broke.
        const auto index = static_cast<int>(row.key);
        EXPECT_EQ(entry.key, row.key);
        EXPECT_EQ(text::gbkLength(entry.title), row.titleBytes) << index;
        EXPECT_EQ(text::gbkLength(entry.body), row.bodyBytes) << index;
        EXPECT_EQ(lineCount(entry.body), row.bodyLines) << index;
        // A leading or trailing CR LF would add an empty line to lineCount, so bodyLines would no
        // longer mean lines of text.
        EXPECT_FALSE(entry.body.starts_with("\r\n") || entry.body.ends_with("\r\n")) << index;
        // Line breaks are CR LF pairs only.
        std::string body(entry.body);
        // Each search restarts from the beginning of the shortened copy; once no pair is left, any
        // CR or LF that remains fails the next check.
        for (std::size_t at = body.find("\r\n"); at != std::string::npos; at = body.find("\r\n")) {
            body.erase(at, 2);
        }
        EXPECT_EQ(body.find_first_of("\r\n"), std::string::npos) << index;
    }
}

// Every character of every title and body as written down, not only the sizes and a few
// fragments: a changed character (银行 for 银河) or one entry's title on another shows here.
TEST(ReferenceTexts, EveryEntryHoldsItsTitleAndBodyAsWritten) {
    // A body is compared by digest rather than restated here, so any one changed character of it
    // fails.
    for (const test::ReferencePin& pin : test::kReferencePins) {
        const ReferenceEntry& entry = referenceEntry(pin.key);
        const auto index = static_cast<int>(pin.key);
        EXPECT_EQ(entry.title, pin.title) << index;
        EXPECT_EQ(test::gbkSha256(entry.body), pin.bodySha256) << index;
    }
}

// Exact runs matter here: thirteen spaces after 手术, a space after the full-width colon of "5(土)：",
// three spaces before 不要选火, a line of 35 hyphens between the cycles, and three slashes in the wood
// list.
TEST(ReferenceTexts, SpacingAndMarksStandAsWritten) {
    using K = ReferenceKey;
    EXPECT_TRUE(referenceEntry(K::TripletPredictions)
                    .body.starts_with("111(小金)：手术" + std::string(13, ' ') + "666(大金)："));
    EXPECT_NE(referenceEntry(K::CareerPairings).body.find("5(土)： 水(顺水推舟)"),
              std::string_view::npos);
    EXPECT_NE(referenceEntry(K::CareerPairings).body.find("(消耗)   不要选火\r\n"),
              std::string_view::npos);
    EXPECT_NE(
        referenceEntry(K::GenerationCycles)
            .body.find("水生木：水是树木的生命之源\r\n" + std::string(35, '-') + "\r\n水克火"),
        std::string_view::npos);
    EXPECT_NE(referenceEntry(K::WoodIndustries).body.find("蔬菜瓜果种植///木工家具"),
              std::string_view::npos);
    EXPECT_EQ(referenceEntry(K::ElementDiseases).title,
              "五行属性多 过犹不及 容易出问题    不缺五行 则是遗传性疾病");
    EXPECT_EQ(referenceEntry(K::MotherGenes).title, "母体基因N");
    EXPECT_EQ(referenceEntry(K::GenerationCycles).title, "木火土金水");
}

} // namespace
} // namespace orvelle::catalogue
