#pragma once

#include <array>
#include <string_view>

namespace orvelle::catalogue {

// The personality analyses for the main numbers 1 to 9: UTF-8, CR LF line breaks.
extern const std::string_view AnalysisText1;
extern const std::string_view AnalysisText2;
extern const std::string_view AnalysisText3;
extern const std::string_view AnalysisText4;
extern const std::string_view AnalysisText5;
extern const std::string_view AnalysisText6;
extern const std::string_view AnalysisText7;
extern const std::string_view AnalysisText8;
extern const std::string_view AnalysisText9;

extern const std::array<std::string_view, 9> AnalysisTexts;

// The analysis for main number n; an empty text for any n outside 1 to 9.
std::string_view analysisText(int n);

// The same nine analyses in Traditional Chinese, made from the texts above during the build.
extern const std::array<std::string_view, 9> TraditionalAnalysisTexts;

// The Traditional analysis for main number n; an empty text for any n outside 1 to 9.
std::string_view traditionalAnalysisText(int n);

} // namespace orvelle::catalogue
