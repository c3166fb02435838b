// Runs the calculate command on arbitrary birthday text over a form that shows an earlier
// chart, and holds the fields and message boxes it leaves against calculate_model.
#include "fuzz_check.h"
#include "support/calculate_model.h"

#include "engine/calculate_command.h"
#include "engine/field_names.h"
#include "support/memory_form.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using orvelle::fuzz::require;
using orvelle::test::FieldMap;
using orvelle::test::MemoryForm;
namespace field = orvelle::engine::field;

// A field the command has no business with; it must come through untouched.
constexpr std::string_view kUnrelatedField = "编辑框_备注";

// Eight digits picked by the input, so that the earlier chart differs from run to run and a
// field the command forgets to write rarely happens to hold the right value already.
std::string earlierDate(std::string_view input) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char c : input) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    std::string date;
    for (int digit = 0; digit < 8; ++digit, hash /= 10) {
        date += static_cast<char>('0' + hash % 10);
    }
    return date;
}

FieldMap formBefore(const std::string& birthday) {
    FieldMap fields = orvelle::test::chartFieldsOf(earlierDate(birthday));
    fields[std::string(field::kBirthday)] = birthday;
    fields[std::string(kUnrelatedField)] = "旧";
    return fields;
}

void printFields(const char* title, const FieldMap& fields) {
    std::fprintf(stderr, "%s\n", title);
    for (const auto& [name, value] : fields) {
        std::fprintf(stderr, "  %s = \"%s\"\n", name.c_str(), value.c_str());
    }
}

// The model has to give two charts that were worked out by hand before it can judge the
// engine; a wrong model would otherwise agree with nothing and hide in the noise of crashes.
void checkModelOnKnownCharts() {
    const FieldMap chart = orvelle::test::chartFieldsOf("19851023");
    const FieldMap expected = {
        {std::string(field::kDay), "23"},        {std::string(field::kMonth), "10"},
        {std::string(field::kYearHigh), "19"},   {std::string(field::kYearLow), "85"},
        {std::string(field::kDaySum), "5"},      {std::string(field::kMonthSum), "1"},
        {std::string(field::kYearHighSum), "1"}, {std::string(field::kYearLowSum), "4"},
        {std::string(field::kDayMonthSum), "6"}, {std::string(field::kYearSum), "5"},
        {std::string(field::kRootNumber), "2"},  {std::string(field::kOuterS), "2"},
        {std::string(field::kOuterT), "7"},      {std::string(field::kOuterU), "6"},
        {std::string(field::kOuterV), "9"},      {std::string(field::kOuterP), "7"},
        {std::string(field::kOuterQ), "8"},      {std::string(field::kOuterR), "6"}};
    require(chart == expected, "model chart of 19851023");
    // 00 sums to 0, which counts as 5.
    require(orvelle::test::chartFieldsOf("20000101").at(std::string(field::kYearLowSum)) == "5",
            "model chart of 20000101");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    checkModelOnKnownCharts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string birthday(reinterpret_cast<const char*>(data), size);
    MemoryForm form;
    for (auto& [name, value] : formBefore(birthday)) {
        form.fields[name] = value;
    }
    const FieldMap before(form.fields.begin(), form.fields.end());
    const orvelle::test::CalculateOutcome expected =
        orvelle::test::expectedCalculateOutcome(birthday, before);

    orvelle::engine::CalculateCommand(form);

    const FieldMap after(form.fields.begin(), form.fields.end());
    if (after != expected.fields) {
        printFields("expected fields:", expected.fields);
        printFields("fields after the command:", after);
    }
    require(after == expected.fields, "fields after the command");
    if (expected.asksForBirthday) {
        require(form.writes.empty(), "no field written when the birthday is empty");
        require(form.messageBoxes.size() == 1, "one message box for an empty birthday");
        const MemoryForm::MessageBox& box = form.messageBoxes.front();
        require(box.message == "请填入生日或日期", "message text");
        require(box.style == 0, "message box style 0");
        require(!box.caption.has_value(), "message box without caption");
        require(!box.hasOwner, "message box without owner");
    } else {
        require(form.messageBoxes.empty(), "no message box when a birthday is given");
    }
    return 0;
}
