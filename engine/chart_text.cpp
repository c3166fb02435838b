#include "engine/chart_text.h"

#include "engine/field_names.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace orvelle::engine {

bool showsWholeChart(const FieldReader& fieldText) {
    return std::ranges::none_of(field::kChartFields,
                                [&](std::string_view name) { return fieldText(name).empty(); });
}

std::optional<std::string> chartText(const FieldReader& fieldText) {
    using namespace field;
    if (!showsWholeChart(fieldText)) {
        return std::nullopt;
    }
    std::string text = "生日数字命盘 " + fieldText(kYearHigh) + fieldText(kYearLow) +
                       fieldText(kMonth) + fieldText(kDay) + "\n";
    // One row of the cup: each value with its letter, after the spaces that keep it under the
    // two values it is computed from in any font whose spaces are roughly as wide as a digit.
    using Cell = std::pair<std::string_view, std::string_view>; // spaces before, field
    const auto row = [&](std::initializer_list<Cell> cells, std::string_view after = {}) {
        for (const auto& [spaces, name] : cells) {
            text += std::string(spaces) + std::string(chartFieldInfo(name)->letter) + " " +
                    fieldText(name);
        }
        text += std::string(after) + "\n";
    };
    row({{"", kDay}, {"  ", kMonth}, {"  ", kYearHigh}, {"  ", kYearLow}});
    row({{" ", kDaySum}, {"    ", kMonthSum}, {"    ", kYearHighSum}, {"    ", kYearLowSum}});
    row({{"     ", kDayMonthSum}, {"    ", kYearSum}});
    row({{"        ", kRootNumber}}, "（本元数）");
    row({{"", kOuterS}, {"  ", kOuterT}, {"      ", kOuterU}, {"  ", kOuterV}});
    row({{"      ", kOuterP}, {"  ", kOuterQ}});
    row({{"        ", kOuterR}});
    return text;
}

} // namespace orvelle::engine
