#include "engine/calculate_command.h"

#include "engine/birth_chart.h"
#include "engine/field_names.h"
#include "pattern/pattern_matcher.h"
#include "text/code_page_936.h"
#include "text/utf8.h"

#include <span>
#include <string>

namespace orvelle::engine {
namespace {

void clearFields(Form& form, std::span<const std::string_view> fields) {
    for (const std::string_view name : fields) {
        form.setFieldText(name, {});
    }
}

// The character (not byte) at the given index, empty past the end.
std::string_view characterAt(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    for (std::size_t i = 0; offset < text.size(); ++i) {
        const std::size_t bytes = text::decodeUtf8At(text, offset).bytes;
        if (i == index) {
            return text.substr(offset, bytes);
        }
        offset += bytes;
    }
    return {};
}

// Reduces the two operands and writes the digit into the field at once.
void writeReduced(Form& form, std::string_view field, std::string_view x, std::string_view y) {
    form.setFieldText(field, std::to_string(reduceDigitPair(x, y)));
}

// Writes the chart of the groups now standing in the group fields, stage by stage, each
// stage reading its operands back from the fields.
void writeChart(Form& form) {
    using namespace field;
    const std::string ab = form.fieldText(kDay);
    const std::string cd = form.fieldText(kMonth);
    const std::string ef = form.fieldText(kYearHigh);
    const std::string gh = form.fieldText(kYearLow);
    writeReduced(form, kDaySum, characterAt(ab, 0), characterAt(ab, 1));
    writeReduced(form, kMonthSum, characterAt(cd, 0), characterAt(cd, 1));
    writeReduced(form, kYearHighSum, characterAt(ef, 0), characterAt(ef, 1));
    writeReduced(form, kYearLowSum, characterAt(gh, 0), characterAt(gh, 1));

    const std::string i = form.fieldText(kDaySum);
    const std::string j = form.fieldText(kMonthSum);
    const std::string k = form.fieldText(kYearHighSum);
    const std::string l = form.fieldText(kYearLowSum);
    writeReduced(form, kDayMonthSum, i, j);
    writeReduced(form, kYearSum, k, l);

    const std::string m = form.fieldText(kDayMonthSum);
    const std::string n = form.fieldText(kYearSum);
    writeReduced(form, kRootNumber, m, n);
    writeReduced(form, kOuterS, i, m);
    writeReduced(form, kOuterT, j, m);
    writeReduced(form, kOuterU, k, n);
    writeReduced(form, kOuterV, l, n);

    const std::string o = form.fieldText(kRootNumber);
    writeReduced(form, kOuterP, n, o);
    writeReduced(form, kOuterQ, m, o);

    const std::string p = form.fieldText(kOuterP);
    const std::string q = form.fieldText(kOuterQ);
    writeReduced(form, kOuterR, p, q);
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
    if (matcher) {
        calculateWith(form, birthday, *matcher);
    }
}

} // namespace orvelle::engine
