#pragma once

// What OpenCC itself says about the two scripts, for the tests of the Traditional edition: its
// converters by configuration name, and the characters its character tables give as
// Simplified-only. Linked against libopencc (Linux only).

#include <opencc/Lexicon.hpp>
#include <opencc/MarisaDict.hpp>
#include <opencc/SimpleConverter.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvelle::test {

inline constexpr std::string_view kOpenccData = "/usr/share/opencc/";

inline const opencc::SimpleConverter& openccConverter(std::string_view config) {
    // One converter per configuration for the run; OpenCC's configuration files are shared data.
    static std::map<std::string, std::unique_ptr<opencc::SimpleConverter>, std::less<>> converters;
    auto found = converters.find(config);
    if (found == converters.end()) {
        found = converters
                    .emplace(std::string(config),
                             std::make_unique<opencc::SimpleConverter>(
                                 std::string(kOpenccData) + std::string(config) + ".json"))
                    .first;
    }
    return *found->second;
}

inline std::shared_ptr<opencc::MarisaDict> openccTable(std::string_view name) {
    return opencc::SerializableDict::NewFromFile<opencc::MarisaDict>(std::string(kOpenccData) +
                                                                     std::string(name) + ".ocd2");
}

// The characters that only the Simplified script writes: those OpenCC's Traditional-to-Simplified
// table (TSCharacters, the character table of t2s) gives as the Simplified form of a character,
// that its Simplified-to-Traditional table (STCharacters) always changes, and that is no Taiwan
// standard form (TWVariants). So 发 (from 發 and 髮) is one; 干 and 后, which s2t may keep as
// they are, are Traditional characters too; 查, which t2s gives for the variant 査 and s2t
// leaves alone, is common to both; and 群, which s2t writes 羣, is Taiwan's own form.
inline const std::set<std::string>& simplifiedOnlyCharacters() {
    static const std::set<std::string> characters = [] {
        // The tables and their lexicons held for the loops: a range's temporaries end too early.
        const auto toSimplified = openccTable("TSCharacters");
        const auto toSimplifiedEntries = toSimplified->GetLexicon();
        std::set<std::string> simplifiedForms;
        for (const auto& entry : *toSimplifiedEntries) {
            for (const std::string& value : entry->Values()) {
                simplifiedForms.insert(value);
            }
        }
        // Taiwan's standard forms, where they differ from OpenCC's older ones (羣 is 群 there).
        const auto taiwan = openccTable("TWVariants");
        const auto taiwanEntries = taiwan->GetLexicon();
        std::set<std::string> taiwanForms;
        for (const auto& entry : *taiwanEntries) {
            for (const std::string& value : entry->Values()) {
                taiwanForms.insert(value);
            }
        }
        const auto toTraditional = openccTable("STCharacters");
        const auto toTraditionalEntries = toTraditional->GetLexicon();
        std::set<std::string> only;
        for (const auto& entry : *toTraditionalEntries) {
            const auto values = entry->Values();
            const bool alwaysChanged = std::ranges::find(values, entry->Key()) == values.end();
            if (alwaysChanged && simplifiedForms.contains(entry->Key()) &&
                !taiwanForms.contains(entry->Key())) {
                only.insert(entry->Key());
            }
        }
        if (only.size() < 1000 || !only.contains("发") || only.contains("干")) {
            throw std::runtime_error("OpenCC's character tables did not load as expected");
        }
        return only;
    }();
    return characters;
}

// The Simplified-only characters of a UTF-8 text, each once, in the order they occur.
inline std::string simplifiedOnlyIn(std::string_view text) {
    std::string found;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        while (at + length < text.size() &&
               (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
            ++length;
        }
        const std::string character(text.substr(at, length));
        if (simplifiedOnlyCharacters().contains(character) &&
            found.find(character) == std::string::npos) {
            found += character;
        }
        at += length;
    }
    return found;
}

} // namespace orvelle::test
