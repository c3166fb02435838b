/*
 * Exposes the nine personality analyses as string views over the character arrays of the generated
 * data header, both by name and as an array in main-number order. analysisText checks the number's
 * range before indexing that array.
 */
#include "catalogue/analysis_texts.h"

#include "catalogue/analysis_texts_data.h"

namespace orvelle::catalogue {
namespace {

// The array is taken by reference so that sizeof gives its full length, which a pointer would not.
// The data must end in a NUL: "abc" has sizeof 4 and gives a view of 3.
constexpr std::string_view textOf(const auto& literal) {
    return {literal, sizeof literal - 1}; // without the literal's terminating NUL
}

} // namespace

extern constexpr std::string_view AnalysisText1 = textOf(kAnalysisText1Data);
extern constexpr std::string_view AnalysisText2 = textOf(kAnalysisText2Data);
extern constexpr std::string_view AnalysisText3 = textOf(kAnalysisText3Data);
extern constexpr std::string_view AnalysisText4 = textOf(kAnalysisText4Data);
extern constexpr std::string_view AnalysisText5 = textOf(kAnalysisText5Data);
extern constexpr std::string_view AnalysisText6 = textOf(kAnalysisText6Data);
extern constexpr std::string_view AnalysisText7 = textOf(kAnalysisText7Data);
extern constexpr std::string_view AnalysisText8 = textOf(kAnalysisText8Data);
extern constexpr std::string_view AnalysisText9 = textOf(kAnalysisText9Data);

// Index n - 1 holds the text of main number n, so reordering this list changes which analysis each
// number shows.
extern constexpr std::array<std::string_view, 9> AnalysisTexts = {
    AnalysisText1, AnalysisText2, AnalysisText3, AnalysisText4, AnalysisText5,
    AnalysisText6, AnalysisText7, AnalysisText8, AnalysisText9,
};

std::string_view analysisText(int n) {
    // Zero, negatives and 10 or more give an empty view instead of reading past the array.
    if (n < 1 || n > static_cast<int>(AnalysisTexts.size())) {
        return {};
    }
    return AnalysisTexts[static_cast<std::size_t>(n - 1)];
}

} // namespace orvelle::catalogue
