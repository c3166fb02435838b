/*
 * Defines the Traditional Chinese analyses declared in catalogue/analysis_texts.h as views over
 * the generated data header's arrays, together with the range-checked lookup by main number. This
 * textOf is its own copy inside this file's unnamed namespace, so it does not clash with the one
 * in analysis_texts.cpp.
 */
#include "catalogue/analysis_texts.h"

#include "catalogue/traditional_analysis_texts_data.h"

namespace orvelle::catalogue {
namespace {

constexpr std::string_view textOf(const auto& literal) {
    return {literal, sizeof literal - 1}; // without the literal's terminating NUL
}

} // namespace

extern constexpr std::array<std::string_view, 9> TraditionalAnalysisTexts = {
    textOf(kTraditionalAnalysisText1Data), textOf(kTraditionalAnalysisText2Data),
    textOf(kTraditionalAnalysisText3Data), textOf(kTraditionalAnalysisText4Data),
    textOf(kTraditionalAnalysisText5Data), textOf(kTraditionalAnalysisText6Data),
    textOf(kTraditionalAnalysisText7Data), textOf(kTraditionalAnalysisText8Data),
    textOf(kTraditionalAnalysisText9Data),
};

// The same range rule as analysisText: 1 to 9 index n - 1, and any other number gives an empty
// view.
std::string_view traditionalAnalysisText(int n) {
    if (n < 1 || n > static_cast<int>(TraditionalAnalysisTexts.size())) {
        return {};
    }
    return TraditionalAnalysisTexts[static_cast<std::size_t>(n - 1)];
}

} // namespace orvelle::catalogue
