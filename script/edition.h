#pragma once

#include <string_view>

namespace orvelle::script {

// The two editions of the program's texts: the Simplified source and the Traditional texts
// made from it at build time.
enum class Script { Simplified, Traditional };

// The edition for a system whose preferred languages are `languageVariable` (the LANGUAGE
// variable: names separated by colons, most wanted first; empty where it is not set) and whose
// locale is `locale` ("zh_TW.UTF-8", "zh_Hant_HK", "zh-TW", "C"). Traditional for Taiwan, Hong
// Kong and Macau and for any name of the Hant script; Simplified for everything else.
//
// As gettext reads them: the first Chinese name of LANGUAGE decides, and LANGUAGE counts only
// where the locale is not C or POSIX; without a Chinese name there the locale decides.
Script chooseScript(std::string_view languageVariable, std::string_view locale);

} // namespace orvelle::script
