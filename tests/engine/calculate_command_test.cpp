/*
 * Drives CalculateCommand over a MemoryForm, which keeps field values and records each field write
 * and message box. Eight bytes holding four digit pairs chart the groups and their derived values.
 * An empty birthday shows one prompt and writes nothing, and any other length clears all eighteen
 * chart fields in a fixed order. Eight bytes without four digit pairs keep the pairs found and
 * clear the rest. Further cases check that one pattern matcher is made per run, and what the
 * command does when the factory gives none.
 */
#include "engine/calculate_command.h"

#include "engine/field_names.h"
#include "pattern/pattern_matcher.h"
#include "support/failure_reports.h"
#include "support/memory_form.h"
#include "support/worked_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvelle::engine {
namespace {

using test::MemoryForm;

// Reads the fields in field::kChartFields order, so one vector comparison catches a wrong value in
// any of the eighteen.
std::vector<std::string> chartOf(const MemoryForm& form) {
    std::vector<std::string> values;
    for (const auto name : field::kChartFields) {
        values.push_back(form.fieldText(name));
    }
    return values;
}

// The order the command has always cleared the chart in: the chart order but for l before k.
const std::vector<std::string_view> kClearOrder = {
    field::kDay,         field::kMonth,    field::kYearHigh,   field::kYearLow,
    field::kDaySum,      field::kMonthSum, field::kYearLowSum, field::kYearHighSum,
    field::kDayMonthSum, field::kYearSum,  field::kRootNumber, field::kOuterS,
    field::kOuterT,      field::kOuterU,   field::kOuterV,     field::kOuterP,
    field::kOuterQ,      field::kOuterR};

const std::vector<std::string> kChart19851023(test::kWorkedChart.begin(), test::kWorkedChart.end());
// The year's low pair 00 sums to 0, which counts as 5, so l is "5" and n = k + l = 2 + 5 = 7.
const std::vector<std::string> kChart20000101 = {"01", "01", "20", "00", "1", "1", "2", "5", "2",
                                                 "7",  "9",  "3",  "3",  "9", "3", "7", "2", "9"};

// Each test gets a fresh MemoryForm.
class CalculateCommandTest : public ::testing::Test {
protected:
    // Runs the command on the given birthday, with the chart of 19851023 already shown.
    void runOnChartedForm(const std::string& birthday) {
        // Charting 19851023 first means a run that writes nothing can be told from one that
        // clears, because the earlier chart would remain.
        form.fields[std::string(field::kBirthday)] = "19851023";
        CalculateCommand(form);
        ASSERT_EQ(chartOf(form), kChart19851023);
        // Only the second run's writes are left for the test to inspect.
        form.writes.clear();
        form.fields[std::string(field::kBirthday)] = birthday;
        CalculateCommand(form);
    }

    MemoryForm form;
};

TEST_F(CalculateCommandTest, ChartsFourGroupsInChartOrder) {
    form.fields[std::string(field::kBirthday)] = "19851023";
    CalculateCommand(form);
    EXPECT_EQ(chartOf(form), kChart19851023);
    EXPECT_TRUE(form.messageBoxes.empty());

    // Groups first (ef gh cd ab), then each value as soon as its operands are known.
    std::vector<std::string_view> order;
    for (const auto& w : form.writes) {
        order.push_back(w.field);
    }
    // The groups are written in the order their digit pairs stand in the date (ef gh cd ab), then
    // i j k l, m n o and the outer values.
    const std::vector<std::string_view> expected = {
        field::kYearHigh,    field::kYearLow,  field::kMonth,       field::kDay,
        field::kDaySum,      field::kMonthSum, field::kYearHighSum, field::kYearLowSum,
        field::kDayMonthSum, field::kYearSum,  field::kRootNumber,  field::kOuterS,
        field::kOuterT,      field::kOuterU,   field::kOuterV,      field::kOuterP,
        field::kOuterQ,      field::kOuterR};
    EXPECT_EQ(order, expected);
}

// A second run on the same birthday must give the same chart, and month 05 keeps its leading zero
// while j = 0 + 5 = 5.
TEST_F(CalculateCommandTest, ChartsEdgeDatesAndRepeatsTheSameChart) {
    form.fields[std::string(field::kBirthday)] = "20000101";
    CalculateCommand(form);
    EXPECT_EQ(chartOf(form), kChart20000101);
    CalculateCommand(form);
    EXPECT_EQ(chartOf(form), kChart20000101);

    form.fields[std::string(field::kBirthday)] = "19850523";
    CalculateCommand(form);
    EXPECT_EQ(form.fieldText(field::kMonth), "05");
    EXPECT_EQ(form.fieldText(field::kMonthSum), "5");
}

// The prompt has style 0, no caption and no owner, and the chart of 19851023 must stay as it was.
TEST_F(CalculateCommandTest, EmptyBirthdayPromptsAndChangesNothing) {
    runOnChartedForm("");
    ASSERT_EQ(form.messageBoxes.size(), 1u);
    EXPECT_EQ(form.messageBoxes[0].message, "请填入生日或日期");
    EXPECT_EQ(form.messageBoxes[0].style, 0);
    EXPECT_FALSE(form.messageBoxes[0].caption.has_value());
    EXPECT_FALSE(form.messageBoxes[0].hasOwner);
    EXPECT_TRUE(form.writes.empty());
    EXPECT_EQ(chartOf(form), kChart19851023);
}

// Lengths count code-page-936 bytes: one space, seven and nine digits, five Chinese characters,
// three full-width digits and a mebibyte of nines are all outside eight, so every field is
// cleared.
TEST_F(CalculateCommandTest, WrongLengthClearsAllEighteenFieldsInOrder) {
    const std::string birthdays[] = {" ",          "1985102", "198510231",
                                     "中文中文中", "１２３",  std::string(1 << 20, '9')};
    for (const std::string& birthday : birthdays) {
        runOnChartedForm(birthday);
        // Only the first twenty bytes go into a failure message, so the mebibyte case stays
        // readable.
        EXPECT_EQ(chartOf(form), std::vector<std::string>(18)) << birthday.substr(0, 20);
        std::vector<std::string_view> order;
        for (const auto& w : form.writes) {
            order.push_back(w.field);
        }
        // kClearOrder matches the chart order except that l is cleared before k.
        EXPECT_EQ(order, kClearOrder) << birthday.substr(0, 20);
        EXPECT_TRUE(form.messageBoxes.empty());
    }
}

// The two-digit pairs found are assigned to ef, gh, cd and ab in that order; e.g. "198510-2"
// yields 19, 85 and 10, and ab is left empty.
TEST_F(CalculateCommandTest, EightBytesWithoutFourGroupsKeepsFoundGroupsAndClearsTheRest) {
    struct Case {
        std::string birthday;
        std::vector<std::string> groups; // ef gh cd ab
    };
    const Case cases[] = {
        {"1985-1-2", {"19", "85", "", ""}},
        {"198510-2", {"19", "85", "10", ""}},
        {"１２３４", {"", "", "", ""}}, // full-width digits are 8 bytes but no digit pairs
        {"abcdefgh", {"", "", "", ""}},
        {"中文中文", {"", "", "", ""}},
        {"19 85 10", {"19", "85", "10", ""}},
        {"😀1985102", {"19", "85", "10", ""}}, // a non-GBK character counts one byte
    };
    for (const auto& c : cases) {
        runOnChartedForm(c.birthday);
        // The cases list groups as ef gh cd ab, but the chart starts ab cd ef gh, so "198510-2"
        // expects "", "10", "19", "85".
        std::vector<std::string> expected = {c.groups[3], c.groups[2], c.groups[0], c.groups[1]};
        expected.resize(18); // no value of the earlier date stays beside the new groups
        EXPECT_EQ(chartOf(form), expected) << c.birthday;
        EXPECT_TRUE(form.messageBoxes.empty());
    }
}

// Embedded NUL, control characters, bytes that are not valid UTF-8 and a trailing lone lead byte
// must still leave each value field empty or a single digit 1 to 9.
TEST_F(CalculateCommandTest, ControlCharactersAndOddTextNeverCrash) {
    for (const std::string& birthday :
         {std::string("1985\0"
                      "102",
                      8),
          std::string("\t\r\n\x01\x7f"
                      "123"),
          std::string("\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8"), std::string("19851023\xe4")}) {
        form.fields[std::string(field::kBirthday)] = birthday;
        CalculateCommand(form);
        for (const auto name : field::kValueFields) {
            const std::string value = form.fieldText(name);
            EXPECT_TRUE(value.empty() || (value.size() == 1 && value[0] >= '1' && value[0] <= '9'));
        }
    }
}

// Counts matchers alive and made, to show one matcher lives exactly for one run.
class CountingMatcher : public pattern::PatternMatcher {
public:
    // Both counters go up in one statement through the comma operator.
    CountingMatcher() { ++alive, ++made; }
    ~CountingMatcher() override { --alive; }
    bool search(std::string_view pattern, std::string_view subject, bool caseSensitive,
                bool multiline, bool global, bool translateQuotes) override {
        // Records how many matchers existed while a search ran, which should be exactly one.
        searchedWhileAlive = alive;
        lastPattern = std::string(pattern);
        return PatternMatcher::search(pattern, subject, caseSensitive, multiline, global,
                                      translateQuotes);
    }
    static inline int alive = 0;
    static inline int made = 0;
    static inline int searchedWhileAlive = 0;
    static inline std::string lastPattern;
};

// An empty birthday makes no matcher, but "1985" and "1985-1-2" do, so the matcher is made after
// the empty test and before the length test.
TEST_F(CalculateCommandTest, OneMatcherPerRunMadeAfterTheEmptyTest) {
    const PatternMatcherFactory factory = [] { return std::make_unique<CountingMatcher>(); };
    const struct {
        const char* birthday;
        int made;
    } runs[] = {{"", 0}, {"19851023", 1}, {"1985", 1}, {"1985-1-2", 1}};
    for (const auto& run : runs) {
        CountingMatcher::made = 0;
        form.fields[std::string(field::kBirthday)] = run.birthday;
        CalculateCommand(form, factory);
        EXPECT_EQ(CountingMatcher::made, run.made) << run.birthday;
        // Zero alive after each run means the command destroys its matcher before returning.
        EXPECT_EQ(CountingMatcher::alive, 0) << "destroyed before the command returns";
    }
    form.fields[std::string(field::kBirthday)] = "19851023";
    CalculateCommand(form, factory);
    EXPECT_EQ(CountingMatcher::searchedWhileAlive, 1);
    // The command searches for runs of two digits.
    EXPECT_EQ(CountingMatcher::lastPattern, "\\d{2}");
}

TEST_F(CalculateCommandTest, WithoutAMatcherLeavesTheChartAndSaysWhy) {
    // reports() is read after each run to tell whether that run reported anything.
    const test::FailureReports failures;
    runOnChartedForm("20000101");
    ASSERT_TRUE(failures.reports().empty());

    form.writes.clear();
    // A factory that returns an empty pointer stands for a matcher that could not be made.
    CalculateCommand(form, [] { return std::unique_ptr<pattern::PatternMatcher>(); });
    EXPECT_TRUE(form.writes.empty());
    EXPECT_TRUE(form.messageBoxes.empty());
    // The chart from the earlier 20000101 run must survive unchanged, with only a report to say
    // why nothing happened.
    EXPECT_EQ(chartOf(form), kChart20000101);
    ASSERT_EQ(failures.reports().size(), 1u);
    EXPECT_TRUE(failures.reports()[0].starts_with("CalculateCommand: no pattern matcher"))
        << failures.reports()[0];
}

} // namespace
} // namespace orvelle::engine
