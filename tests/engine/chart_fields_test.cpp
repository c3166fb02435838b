// The words beside the chart: field titles, step-by-step explanations that must agree with the
// chart computation, and the chart as copied text.
#include "engine/birth_chart.h"
#include "engine/chart_fields.h"
#include "engine/chart_text.h"
#include "support/worked_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace orvelle::engine {
namespace {

using Fields = std::map<std::string, std::string, std::less<>>;

// The eighteen fields as the calculate command fills them for the date YYYYMMDD.
Fields chartFields(const std::string& date) {
    // The date's digits are split at 0, 2, 4 and 6 into ef, gh, cd and ab, as computeBirthChart
    // takes them.
    const BirthChart c = computeBirthChart(date.substr(0, 2), date.substr(2, 2), date.substr(4, 2),
                                           date.substr(6, 2));
    // Listed in kChartFields order (ab cd ef gh i j k l m n o s t u v p q r), so index i pairs
    // each value with its field name.
    const std::string values[] = {c.ab, c.cd, c.ef, c.gh, c.i, c.j, c.k, c.l, c.m,
                                  c.n,  c.o,  c.s,  c.t,  c.u, c.v, c.p, c.q, c.r};
    Fields fields;
    for (std::size_t i = 0; i < field::kChartFields.size(); ++i) {
        fields.emplace(field::kChartFields[i], values[i]);
    }
    return fields;
}

// A missing name reads as an empty string, like an empty form field. The lambda holds fields by
// reference, so the map must outlive every call.
FieldReader readerOf(const Fields& fields) {
    return [&fields](std::string_view name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
}

// Plain sums, folds of 10 to 18, the zero rule, leading zeros and impossible dates.
const std::string kDates[] = {"19851023", "20000101", "00000000", "99999999",
                              "20231399", "19850523", "19911919", "18001231"};

// Group fields explain as "letter：meaning value"; the rest must match the regex. In it, m[3] and
// m[4] are the operands, m[5] the sum, m[6] to m[9] an optional fold to one digit, and m[10] the
// zero rule. E.g. l of 20000101 reads "0 + 0 = 0 → 0 记作 5", so m[10] matches and the field ends on
// 5.
TEST(ChartFieldExplanation, AgreesWithTheChartComputationForEveryFieldAndRule) {
    // "<letter>：<source> → x + y = sum[ → f + l = folded][ → 0 记作 5]"
    const std::regex sum(
        R"(^(\w+)：(.+?) → (\d+) \+ (\d+) = (\d+)( → (\d) \+ (\d) = (\d))?( → 0 记作 5)?$)");
    std::set<std::string> rulesSeen;
    for (const std::string& date : kDates) {
        const Fields fields = chartFields(date);
        for (const ChartFieldInfo& info : kChartFieldInfo) {
            const auto explained = explainChartField(info, readerOf(fields));
            ASSERT_TRUE(explained) << date << " " << info.letter;
            const std::string& value = fields.at(std::string(info.field));
            // No digit source and no left operand marks one of the four group fields.
            if (info.digitsOf.empty() && info.left.empty()) {
                EXPECT_EQ(*explained, std::string(info.letter) + "：" + std::string(info.meaning) +
                                          " " + value);
                continue;
            }
            std::smatch m;
            ASSERT_TRUE(std::regex_match(*explained, m, sum)) << *explained;
            EXPECT_EQ(m[1].str(), info.letter);
            // The operands are the digits of the group, or the values of the two fields.
            const std::string x = info.digitsOf.empty()
                                      ? fields.at(std::string(info.left))
                                      : fields.at(std::string(info.digitsOf)).substr(0, 1);
            const std::string y = info.digitsOf.empty()
                                      ? fields.at(std::string(info.right))
                                      : fields.at(std::string(info.digitsOf)).substr(1, 1);
            EXPECT_EQ(m[3].str(), x) << *explained;
            EXPECT_EQ(m[4].str(), y) << *explained;
            EXPECT_EQ(std::stoi(m[5]), std::stoi(x) + std::stoi(y)) << *explained;
            // What the steps end on is what the field shows.
            const std::string last = m[10].matched ? "5" : m[6].matched ? m[9].str() : m[5].str();
            EXPECT_EQ(last, value) << *explained;
            rulesSeen.insert(m[10].matched ? "zero" : m[6].matched ? "fold" : "plain");
        }
    }
    // The dates must exercise all three rules between them, so losing the zero case from kDates
    // fails here.
    EXPECT_EQ(rulesSeen, (std::set<std::string>{"plain", "fold", "zero"}));
}

TEST(ChartFieldExplanation, SpellsOutEachRule) {
    const Fields worked = chartFields("19851023");
    const Fields year2000 = chartFields("20000101");
    const auto explain = [](const Fields& fields, std::string_view name) {
        return explainChartField(*chartFieldInfo(name), readerOf(fields)).value_or("(none)");
    };
    EXPECT_EQ(explain(worked, field::kDaySum), "i：日 23 → 2 + 3 = 5");
    EXPECT_EQ(explain(worked, field::kYearHighSum), "k：年前两位 19 → 1 + 9 = 10 → 1 + 0 = 1");
    EXPECT_EQ(explain(worked, field::kRootNumber), "o：m + n → 6 + 5 = 11 → 1 + 1 = 2");
    EXPECT_EQ(explain(year2000, field::kYearLowSum), "l：年后两位 00 → 0 + 0 = 0 → 0 记作 5");
    EXPECT_EQ(explain(worked, field::kMonth), "cd：月 10");
}

// With m set to 9 where i + j = 5 + 1 gives 6, m has no explanation. o = m + n no longer follows
// from 9 and 5 either, and an empty chart explains nothing.
TEST(ChartFieldExplanation, NoneForAnEmptyChartOrAValueTypedOverByHand) {
    Fields fields = chartFields("19851023");
    fields[std::string(field::kDayMonthSum)] = "9"; // the rule gives 6
    EXPECT_FALSE(explainChartField(*chartFieldInfo(field::kDayMonthSum), readerOf(fields)));
    // Fields computed from it no longer follow from what is shown either.
    EXPECT_FALSE(explainChartField(*chartFieldInfo(field::kRootNumber), readerOf(fields)));
    EXPECT_FALSE(explainChartField(*chartFieldInfo(field::kDaySum), readerOf(Fields{})));
}

// Every title starts with its letter and a full-width colon, no two are alike, and each
// description begins with its title. A field outside the chart has no info.
TEST(ChartFieldTitles, NameEveryFieldByItsLetterAndNoTwoAlike) {
    std::set<std::string> titles;
    for (const ChartFieldInfo& info : kChartFieldInfo) {
        const std::string title = chartFieldTitle(info);
        EXPECT_TRUE(title.starts_with(std::string(info.letter) + "：")) << title;
        titles.insert(title);
        EXPECT_TRUE(describeChartField(info).starts_with(title));
    }
    EXPECT_EQ(titles.size(), kChartFieldInfo.size());
    EXPECT_EQ(chartFieldInfo("编辑框_生日"), nullptr);
}

TEST(ChartFieldTitles, NameTheDigitsOfTheDateEachGroupShows) {
    // What hovering a group field says, and the worked example: its date's digits at those
    // places are what the field shows.
    struct Group {
        std::string_view field;
        const char* description;
        std::size_t firstDigit; // counted from 1
        std::string_view shown;
    };
    const Group groups[] = {
        {field::kDay, "ab：日，日期的第 7、8 位", 7, "23"},
        {field::kMonth, "cd：月，日期的第 5、6 位", 5, "10"},
        {field::kYearHigh, "ef：年前两位，日期的第 1、2 位", 1, "19"},
        {field::kYearLow, "gh：年后两位，日期的第 3、4 位", 3, "85"},
    };
    // The digit positions below are only meaningful for this date.
    ASSERT_EQ(test::kWorkedDate, "19851023");
    for (const Group& group : groups) {
        EXPECT_EQ(describeChartField(*chartFieldInfo(group.field)), group.description);
        EXPECT_EQ(test::kWorkedDate.substr(group.firstDigit - 1, 2), group.shown);
        // The group's row in kChartFields is also its row in kWorkedChart, which is kept in that
        // order.
        const auto row = static_cast<std::size_t>(
            std::ranges::find(field::kChartFields, group.field) - field::kChartFields.begin());
        EXPECT_EQ(test::kWorkedChart.at(row), group.shown) << group.description;
    }
}

// The fields are set out as a cup, ab to gh across the top narrowing down to r, with o marked as
// 本元数.
TEST(ChartText, LaysTheWorkedExampleOutAsTheCup) {
    const Fields fields = chartFields(std::string(test::kWorkedDate));
    EXPECT_EQ(chartText(readerOf(fields)).value_or("(none)"), "生日数字命盘 19851023\n"
                                                              "ab 23  cd 10  ef 19  gh 85\n"
                                                              " i 5    j 1    k 1    l 4\n"
                                                              "     m 6    n 5\n"
                                                              "        o 2（本元数）\n"
                                                              "s 2  t 7      u 6  v 9\n"
                                                              "      p 7  q 8\n"
                                                              "        r 6\n");
}

// Clearing any single one of the eighteen fields is enough for no text at all.
TEST(ChartText, NoneWhileAnyFieldIsEmpty) {
    for (const std::string_view name : field::kChartFields) {
        Fields fields = chartFields("19851023");
        fields[std::string(name)].clear();
        EXPECT_FALSE(chartText(readerOf(fields))) << name;
    }
}

// The full chart of 20000101, including l shown as 5 by the zero rule, counts as whole; clearing
// any one field makes it not.
TEST(ShowsWholeChart, OnlyWhileEveryFieldShowsAValue) {
    EXPECT_TRUE(showsWholeChart(readerOf(chartFields("20000101"))));
    for (const std::string_view name : field::kChartFields) {
        Fields fields = chartFields("20000101");
        fields[std::string(name)].clear();
        EXPECT_FALSE(showsWholeChart(readerOf(fields))) << name;
    }
}

} // namespace
} // namespace orvelle::engine
