#include "engine/calculate_command.h"

#include "engine/birth_chart.h"
#include "engine/chart_table.h"
#include "engine/field_names.h"
#include "pattern/failure_log.h"
#include "pattern/pattern_matcher.h"
#include "text/code_page_936.h"

#include <span>
#include <string>

namespace orvelle::engine {
namespace {

void clearFields(Form& form, std::span<const std::string_view> fields) {
    for (const std::string_view name : fields) {
        form.setFieldText(name, {});
    }
}

// Writes the chart of the groups now standing in the group fields, one value at a time.
void writeChart(Form& form) {
    using namespace field;
    const BirthChart chart = computeBirthChart(form.fieldText(kYearHigh), form.fieldText(kYearLow),
                                               form.fieldText(kMonth), form.fieldText(kDay));
    for (const ChartFieldInfo& entry : kDerivedValues) {
        form.setFieldText(entry.field, chart.*entry.value);
    }
}

// Runs with a matcher already made; the caller destroys it afterwards.
void calculateWith(Form& form, const std::string& birthday, pattern::PatternMatcher& matcher) {
    using namespace field;
    if (text::gbkLength(birthday) != kBirthdayLength) {
        clearFields(form, kClearOrder);
        return;
    }

    matcher.search(kDateGroupPattern, birthday);
    form.setFieldText(kYearHigh, matcher.matchText(1));
    form.setFieldText(kYearLow, matcher.matchText(2));
    form.setFieldText(kMonth, matcher.matchText(3));
    form.setFieldText(kDay, matcher.matchText(4));

    for (const std::string_view group : {kYearHigh, kYearLow, kMonth, kDay}) {
        if (form.fieldText(group).empty()) {
            // Fewer than four groups: clear the values too, so that no value of an earlier
            // date stays beside the groups of this one.
            clearFields(form, std::span(kClearOrder).subspan(kGroupFields.size()));
            return;
        }
    }
    writeChart(form);
}

} // namespace

void CalculateCommand(Form& form) {
    CalculateCommand(form, [] { return std::make_unique<pattern::PatternMatcher>(); });
}

void CalculateCommand(Form& form, const PatternMatcherFactory& makeMatcher) {
    const std::string birthday = form.fieldText(field::kBirthday);
    if (birthday.empty()) {
        form.showMessageBox(kEmptyBirthdayMessage, kMessageBoxOk);
        return;
    }
    const std::unique_ptr<pattern::PatternMatcher> matcher = makeMatcher();
    if (!matcher) {
        pattern::reportFailure("CalculateCommand",
                               "no pattern matcher, so the chart is left as it was");
        return;
    }
    calculateWith(form, birthday, *matcher);
}

} // namespace orvelle::engine
