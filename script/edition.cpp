/*
 * Picks Simplified or Traditional from a colon-separated LANGUAGE list and a locale name. Each
 * name is first normalised: the encoding and modifier are cut, letters lowered and hyphens turned
 * into underscores. A script subtag then decides, else a Taiwan, Hong Kong or Macau region.
 * LANGUAGE is read only under a locale other than empty, C or POSIX. Without a Chinese name there,
 * the locale decides, and Simplified is the fallback.
 */
#include "script/edition.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace orvelle::script {
namespace {

// "zh_TW.UTF-8@modifier" or "zh-Hant-TW" as "zh_tw" or "zh_hant_tw".
std::string normalised(std::string_view name) {
    // find gives npos for a missing mark, so with neither mark the whole name stays.
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    std::string result(name);
    std::ranges::transform(result, result.begin(), [](unsigned char c) {
        // Taken as unsigned char so tolower gets a valid value for bytes above 127.
        return c == '-' ? '_' : static_cast<char>(std::tolower(c));
    });
    return result;
}

bool hasSubtag(std::string_view subtags, std::string_view subtag) {
    for (std::size_t at = subtags.find(subtag); at != std::string_view::npos;
         at = subtags.find(subtag, at + 1)) {
        const std::size_t end = at + subtag.size();
        // Only a whole subtag counts: "_hk" matches "_hk" or "_hk_x" but not "_hkx".
        if (end == subtags.size() || subtags[end] == '_') {
            return true;
        }
    }
    return false;
}

// The edition a language name asks for; none for a language other than Chinese.
std::optional<Script> scriptOf(std::string_view name) {
    const std::string language = normalised(name);
    if (language != "zh" && !language.starts_with("zh_")) {
        return std::nullopt;
    }
    // The leading underscore is kept ("zh_hant_tw" gives "_hant_tw"), so every subtag, the first
    // included, starts with one.
    const std::string_view subtags = std::string_view(language).substr(2);
    // A script subtag says it outright ("zh-Hans-HK" is Simplified); else the region decides.
    if (hasSubtag(subtags, "_hans")) {
        return Script::Simplified;
    }
    const bool traditional = hasSubtag(subtags, "_hant") || hasSubtag(subtags, "_tw") ||
                             hasSubtag(subtags, "_hk") || hasSubtag(subtags, "_mo");
    return traditional ? Script::Traditional : Script::Simplified;
}

bool isPlainLocale(std::string_view locale) {
    const std::string name = normalised(locale);
    return name.empty() || name == "c" || name == "posix";
}

} // namespace

Script chooseScript(std::string_view languageVariable, std::string_view locale) {
    if (!isPlainLocale(locale)) {
        std::string_view rest = languageVariable;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const auto script = scriptOf(rest.substr(0, colon))) {
                return *script;
            }
            // The last name has no colon after it, so rest becomes empty and the loop ends; an
            // empty name between colons matches nothing.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    // A locale of "C" gives no edition, so Simplified.
    return scriptOf(locale).value_or(Script::Simplified);
}

} // namespace orvelle::script
