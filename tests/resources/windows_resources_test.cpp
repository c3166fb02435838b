// The Windows resource script, compiled by windres and read back: icon group, icon images,
// version information and manifest, all in language Chinese (PRC).
#include "binary_file.h"
#include "icon_file.h"
#include "resource_file.h"
#include "version_info.h"

#include <gtest/gtest.h>

#include <orvelle_version.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace orvelle::resources {
namespace {

// Numeric resource types, passed to findResource by the data() helper below.
constexpr std::uint16_t iconType = 3;
constexpr std::uint16_t iconGroupType = 14;
constexpr std::uint16_t versionType = 16;
constexpr std::uint16_t manifestType = 24;
// The language id every resource and the version translation must carry.
constexpr std::uint16_t chinesePrc = 0x0804;

// SetUp parses the default resource file afresh for each test; data() returns references into that
// list, valid for the rest of the test.
class WindowsResources : public ::testing::Test {
protected:
    void SetUp() override { resources = readResourceFile(readBinaryFile(ORVELLE_RES_FILE)); }

    // The manifest of the script compiled for a 64-bit build.
    static std::string amd64Manifest() {
        // The 64-bit resources are read on demand, only by the test that compares the two
        // manifests.
        const std::vector<Resource> amd64 =
            readResourceFile(readBinaryFile(std::string(ORVELLE_RES_FILE_AMD64)));
        const Resource* found = findResource(amd64, manifestType, 1);
        if (found == nullptr) {
            throw std::runtime_error("no manifest in the 64-bit resources");
        }
        // The manifest bytes are copied into the string as they are, with no decoding.
        return {found->data.begin(), found->data.end()};
    }

    // The resource's data; fails the test (by throwing) when the resource is missing.
    const std::vector<unsigned char>& data(std::uint16_t type, std::uint16_t name) const {
        const Resource* found = findResource(resources, type, name);
        if (found == nullptr) {
            throw std::runtime_error("no resource of type " + std::to_string(type) + " named " +
                                     std::to_string(name));
        }
        return found->data;
    }

    std::vector<Resource> resources;
};

// Numbers print bare and string ids in quotes, so a numeric id and a name with the same digits
// stay distinct.
std::string describe(const ResourceId& id) {
    if (const auto* number = std::get_if<std::uint16_t>(&id)) {
        return std::to_string(*number);
    }
    return '"' + std::get<std::string>(id) + '"';
}

TEST_F(WindowsResources, AreExactlyIconsVersionAndManifestInChinesePrc) {
    std::vector<std::string> found;
    for (const Resource& resource : resources) {
        found.push_back(describe(resource.type) + "/" + describe(resource.name));
        EXPECT_EQ(resource.language, chinesePrc) << found.back();
    }
    // Sorting makes the file order irrelevant, and the ids sort as text, so "14/129" comes before
    // "3/1". A duplicate would show up as an extra item.
    std::ranges::sort(found);
    // Icons 3/1..3, icon group 14/129, version 16/1, manifest 24/1 (sorted as text).
    EXPECT_EQ(found, (std::vector<std::string>{"14/129", "16/1", "24/1", "3/1", "3/2", "3/3"}));
}

TEST_F(WindowsResources, IconGroup129ListsTheThreeImagesWithTheirIds) {
    const std::vector<unsigned char>& group = data(iconGroupType, 129);
    // Group data is a 6-byte header (reserved 0, type 1, count) followed by 14-byte entries, so
    // three entries make 48 bytes.
    EXPECT_EQ(word(group, 0), 0);
    EXPECT_EQ(word(group, 2), 1) << "resource type: icon";
    ASSERT_EQ(word(group, 4), 3);
    EXPECT_EQ(group.size(), 6u + 3 * 14);
    const std::vector<IconEntry> icoEntries = readIconFile(readBinaryFile(ORVELLE_ICON_FILE));
    ASSERT_EQ(icoEntries.size(), 3u);

    // The table follows the ICO directory order, so group entry i is compared with icoEntries[i].
    const struct {
        int size;
        std::uint16_t id;
    } table[] = {{16, 1}, {32, 2}, {48, 3}};
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const auto [size, id] = table[i];
        SCOPED_TRACE("group entry " + std::to_string(i) + ", icon " + std::to_string(id));
        // Entry 2 starts at 6 + 28 = 34.
        const std::size_t at = 6 + 14 * i;
        EXPECT_EQ(group[at], size) << "width";
        EXPECT_EQ(group[at + 1], size) << "height";
        EXPECT_EQ(group[at + 2], 16) << "colour count";
        EXPECT_EQ(group[at + 3], 0) << "reserved";
        EXPECT_EQ(word(group, at + 4), 1) << "planes";
        EXPECT_EQ(word(group, at + 6), 4) << "bits per pixel";
        // The word at +12 is the id of the icon image resource, which must then exist as type 3.
        EXPECT_EQ(word(group, at + 12), id);

        const std::vector<unsigned char>& image = data(iconType, id);
        // The byte count stored in the group must match the icon resource's actual size exactly.
        EXPECT_EQ(dword(group, at + 8), image.size()) << "bytes in resource";
        const BitmapHeader header = readBitmapHeader(image);
        EXPECT_EQ(header.width, size);
        EXPECT_EQ(header.height, 2 * size);
        EXPECT_EQ(header.bitCount, 4);
        // The compiled image must be byte for byte the image stored in the ICO file.
        EXPECT_EQ(image, icoEntries[i].image) << "the image differs from orvelle.ico";
    }
}

TEST_F(WindowsResources, VersionFixedPartIsTheProjectVersionOfAWin32Application) {
    const VersionBlock root = readVersionInfo(data(versionType, 1));
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    // The fixed part is 52 bytes, read below as 32-bit fields at the offsets listed in the table.
    ASSERT_EQ(root.value.size(), 52u) << "VS_FIXEDFILEINFO";

    // Major, minor, patch and tweak, two to each 32-bit half, the higher number in the high word.
    constexpr std::array<std::uint32_t, 4> version = {ORVELLE_VERSION_NUMBERS};
    constexpr std::uint32_t versionHigh = version[0] << 16 | version[1];
    constexpr std::uint32_t versionLow = version[2] << 16 | version[3];

    const struct {
        const char* field;
        std::size_t offset;
        std::uint32_t expected;
    } table[] = {
        {"signature", 0, 0xFEEF04BD},
        {"file version, high", 8, versionHigh},
        {"file version, low", 12, versionLow},
        {"product version, high", 16, versionHigh},
        {"product version, low", 20, versionLow},
        {"file flags mask", 24, 0},
        {"file flags", 28, 0},
        {"operating system (Win32)", 32, 4},
        {"file type (application)", 36, 1},
        {"file subtype", 40, 0},
        {"file date, high", 44, 0},
        {"file date, low", 48, 0},
    };
    for (const auto& row : table) {
        // The field name goes into any failure message, so one loop still says which field
        // differs.
        EXPECT_EQ(dword(root.value, row.offset), row.expected) << row.field;
    }
}

TEST_F(WindowsResources, VersionStringsAreOneChineseTableInOrder) {
    const VersionBlock root = readVersionInfo(data(versionType, 1));
    std::vector<std::string> sections;
    for (const VersionBlock& child : root.children) {
        sections.push_back(child.key);
    }
    // Both sections must be present, in this order, with nothing else at the top level.
    EXPECT_EQ(sections, (std::vector<std::string>{"StringFileInfo", "VarFileInfo"}));

    const VersionBlock* strings = root.child("StringFileInfo");
    ASSERT_NE(strings, nullptr);
    ASSERT_EQ(strings->children.size(), 1u);
    const VersionBlock& table = strings->children.front();
    EXPECT_EQ(table.key, "080404B0");

    std::vector<std::pair<std::string, std::string>> entries;
    for (const VersionBlock& entry : table.children) {
        EXPECT_TRUE(entry.isText) << entry.key;
        entries.emplace_back(entry.key, entry.text());
    }
    // Exactly six strings are required, because they are checked by position.
    ASSERT_EQ(entries.size(), 6u);
    // The legal notice is free text; it only has to be there.
    EXPECT_EQ(entries[4].first, "LegalCopyright");
    EXPECT_NE(entries[4].second.find("Copyright"), std::string::npos) << entries[4].second;
    // The free-text notice is replaced by a placeholder, so a single comparison checks every key,
    // every value and their order.
    entries[4].second = "<notice>";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"FileVersion", ORVELLE_VERSION_TEXT},
        {"FileDescription", "Orvelle"},
        {"ProductName", "Orvelle"},
        {"ProductVersion", ORVELLE_VERSION_TEXT},
        {"LegalCopyright", "<notice>"},
        {"Comments", "Orvelle"},
    };
    EXPECT_EQ(entries, expected);
}

TEST_F(WindowsResources, VersionTranslationIsChinesePrcUtf16) {
    const VersionBlock root = readVersionInfo(data(versionType, 1));
    const VersionBlock* variables = root.child("VarFileInfo");
    ASSERT_NE(variables, nullptr);
    ASSERT_EQ(variables->children.size(), 1u);
    const VersionBlock& translation = variables->children.front();
    EXPECT_EQ(translation.key, "Translation");
    EXPECT_FALSE(translation.isText);
    // The Translation value is two words: the language id, then the code page.
    ASSERT_EQ(translation.value.size(), 4u);
    EXPECT_EQ(word(translation.value, 0), chinesePrc);
    EXPECT_EQ(word(translation.value, 2), 1200) << "code page";
}

// The attributes of every <assemblyIdentity> element, in document order.
std::vector<std::map<std::string, std::string>> assemblyIdentities(const std::string& xml) {
    // The static regexes are compiled once. Group 1 captures everything between the tag name and
    // the closing '>'.
    static const std::regex element(R"(<assemblyIdentity\b([^>]*)>)");
    // Attribute names are letters only, and values must be in double quotes.
    static const std::regex attribute(R"re(([A-Za-z]+)\s*=\s*"([^"]*)")re");
    std::vector<std::map<std::string, std::string>> identities;
    for (std::sregex_iterator it(xml.begin(), xml.end(), element), end; it != end; ++it) {
        const std::string attributes = (*it)[1];
        auto& identity = identities.emplace_back();
        // The default-constructed end iterator from the outer loop also serves as the
        // end-of-sequence for this inner search.
        for (std::sregex_iterator a(attributes.begin(), attributes.end(), attribute); a != end;
             ++a) {
            // If an attribute appears twice, the last value wins.
            identity[(*a)[1]] = (*a)[2];
        }
    }
    return identities;
}

std::size_t occurrences(std::string_view text, std::string_view word) {
    std::size_t count = 0;
    // The search resumes one character past each hit, so overlapping matches are counted too.
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(WindowsResources, ManifestNamesX86ProgramAndOnlyCommonControls6) {
    const std::vector<unsigned char>& bytes = data(manifestType, 1);
    const std::string manifest(bytes.begin(), bytes.end());

    const auto identities = assemblyIdentities(manifest);
    ASSERT_EQ(identities.size(), 2u) << manifest;
    // The program identity is copied so its name can be erased. The name only has to be non-empty;
    // the remaining attributes must match exactly.
    auto program = identities[0];
    EXPECT_FALSE(program["name"].empty());
    program.erase("name");
    EXPECT_EQ(program,
              (std::map<std::string, std::string>{
                  {"type", "win32"}, {"processorArchitecture", "x86"}, {"version", "5.2.0.0"}}));
    EXPECT_EQ(identities[1],
              (std::map<std::string, std::string>{{"type", "win32"},
                                                  {"name", "Microsoft.Windows.Common-Controls"},
                                                  {"version", "6.0.0.0"},
                                                  {"processorArchitecture", "x86"},
                                                  {"publicKeyToken", "6595b64144ccf1df"},
                                                  {"language", "*"}}));

    // The dependency holds the second identity; nothing else is asked for.
    EXPECT_EQ(occurrences(manifest, "<dependency>"), 1u);
    // The dependency element must open before the Common-Controls name appears.
    EXPECT_LT(manifest.find("<dependency>"), manifest.find("Microsoft.Windows.Common-Controls"));
    // Each of these requests must be absent from the manifest.
    for (const char* request : {"<trustInfo", "<application", "<compatibility", "dpiAware"}) {
        EXPECT_EQ(manifest.find(request), std::string::npos) << request;
    }
}

// A 64-bit executable that named "x86" would not start: both identities name its own processor,
// and the manifest is otherwise the same.
TEST_F(WindowsResources, ManifestOfA64BitBuildNamesAmd64) {
    const std::vector<unsigned char>& bytes = data(manifestType, 1);
    const std::string x86(bytes.begin(), bytes.end());
    // Throws, failing the test, if the 64-bit file has no manifest.
    const std::string amd64 = amd64Manifest();

    const auto identities = assemblyIdentities(amd64);
    ASSERT_EQ(identities.size(), 2u) << amd64;
    for (const auto& identity : identities) {
        EXPECT_EQ(identity.at("processorArchitecture"), "amd64");
    }
    std::string expected = x86;
    // Each quoted "x86" becomes a quoted "amd64". The search resumes at the inserted text, which
    // cannot match again, so the loop moves forward.
    for (auto at = expected.find("\"x86\""); at != std::string::npos;
         at = expected.find("\"x86\"", at)) {
        expected.replace(at, 5, "\"amd64\"");
    }
    // Comparing the whole text proves the architecture is the only difference between the two
    // manifests.
    EXPECT_EQ(amd64, expected);
}

} // namespace
} // namespace orvelle::resources
