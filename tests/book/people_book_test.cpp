/*
 * Exercises the people book and its list model on a SQLite file in a temporary folder. It covers
 * adding people, reading them back through a later PeopleBook, and changing, removing and
 * restoring them. It also covers the rules on name, birthday and note, duplicate handling, and the
 * model's pinyin order, filtering and in-place editing. The fixture's path_ points into a
 * subfolder that does not exist yet, so each test starts as a first run. A Fault is empty when a
 * call succeeded and dereferences to a message otherwise, which is why success is tested with
 * EXPECT_FALSE.
 */
#include "book/book_texts.h"
#include "book/people_book.h"
#include "book/people_list_model.h"
#include "book_files.h"
#include "support/pinyin_collation.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace orvelle::book {
namespace {

using orvelle::test::collationKnowsPinyin;
using testing::integrityOf;

class PeopleBookTest : public ::testing::Test {
protected:
    // Deleted with its contents when the fixture is destroyed, so each test starts with no book on
    // disk.
    QTemporaryDir folder_;
    // A folder that does not exist yet, as on a first run.
    QString path_ = folder_.filePath(QStringLiteral("data/Orvelle/people.sqlite"));

    // Reads every stored person. A fault is recorded as a failure, but the test goes on with
    // whatever the vector holds.
    std::vector<Person> everyone(PeopleBook& book) {
        std::vector<Person> people;
        const Fault fault = book.people(people);
        // Google Test builds the streamed message only when the expectation fails, so fault is
        // dereferenced only when it holds a message.
        EXPECT_FALSE(fault) << fault->toStdString();
        return people;
    }
    // Adds with OnDuplicate::Ask, so an unexpected duplicate shows as a failed expectation rather
    // than a second row. The returned id is what later lookups by Person::id use.
    qint64 added(PeopleBook& book, const QString& name, const QString& birthday,
                 const QString& note = {}) {
        const SaveResult result = book.add(name, birthday, note, OnDuplicate::Ask);
        EXPECT_EQ(result.status, SaveStatus::Saved) << result.message.toStdString();
        return result.id;
    }
};

TEST_F(PeopleBookTest, ReadingAnAbsentBookCreatesNoFileUntilTheFirstSave) {
    PeopleBook book(path_);
    // Opening a book whose file and folder are both absent must report no fault.
    EXPECT_FALSE(book.open(false));
    EXPECT_TRUE(everyone(book).empty());
    // Reading must not create even the parent folder; only the save below may.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path_).absolutePath()));

    added(book, QStringLiteral("张三"), QStringLiteral("19851023"));
    EXPECT_TRUE(QFileInfo::exists(path_));
    // The file written by the first save must already pass integrityOf.
    EXPECT_EQ(integrityOf(path_), QStringLiteral("ok"));
}

TEST_F(PeopleBookTest, AddFindChangeRemoveAndRestore) {
    qint64 zhang = 0;
    {
        // This first PeopleBook goes out of scope before the second is built, so what the second
        // reads comes from the file.
        PeopleBook book(path_);
        // Leading ASCII spaces and a trailing U+3000 ideographic space are both trimmed, as
        // checked below.
        zhang = added(book, QStringLiteral("  张三　"), QStringLiteral("19851023"),
                      QStringLiteral("同学\n住在杭州"));
        // 29 February 2000 is a valid birthday because 2000 is a leap year.
        added(book, QStringLiteral("李四"), QStringLiteral("20000229"));
    }
    PeopleBook book(path_); // a later run reads what the first saved
    std::vector<Person> people = everyone(book);
    ASSERT_EQ(people.size(), 2U);
    const auto zhangRow = std::ranges::find(people, zhang, &Person::id);
    ASSERT_NE(zhangRow, people.end());
    EXPECT_EQ(zhangRow->name, QStringLiteral("张三")); // trimmed, full-width space too
    EXPECT_EQ(zhangRow->note, QStringLiteral("同学\n住在杭州"));
    EXPECT_TRUE(zhangRow->created.isValid());
    // A row that was never changed has equal created and changed times.
    EXPECT_EQ(zhangRow->created, zhangRow->changed);

    const SaveResult changed = book.change(zhang, QStringLiteral("张三丰"), QStringLiteral("师父"));
    ASSERT_EQ(changed.status, SaveStatus::Saved) << changed.message.toStdString();
    people = everyone(book);
    const auto renamed = std::ranges::find(people, zhang, &Person::id);
    EXPECT_EQ(renamed->name, QStringLiteral("张三丰"));
    EXPECT_EQ(renamed->note, QStringLiteral("师父"));
    // GE rather than GT, because the change may fall within the same timestamp as the creation.
    EXPECT_GE(renamed->changed, renamed->created);

    Person removed;
    // remove fills removed with the row as it stood, and restore takes that row back below.
    ASSERT_FALSE(book.remove(zhang, removed));
    EXPECT_EQ(removed.name, QStringLiteral("张三丰"));
    EXPECT_EQ(everyone(book).size(), 1U);
    Person again;
    // A second remove of the same id returns a fault.
    EXPECT_TRUE(book.remove(zhang, again)) << "removing twice must fail";

    // Restore brings back the same id and both original timestamps, not a new row.
    ASSERT_FALSE(book.restore(removed));
    people = everyone(book);
    const auto restored = std::ranges::find(people, zhang, &Person::id);
    ASSERT_NE(restored, people.end());
    EXPECT_EQ(restored->name, removed.name);
    EXPECT_EQ(restored->created, removed.created);
    EXPECT_EQ(restored->changed, removed.changed);
    // An id that matches no row, given a valid name, yields Failed rather than Refused.
    EXPECT_EQ(book.change(999, QStringLiteral("无人"), {}).status, SaveStatus::Failed);
}

// One validation case. refusal holds the exact message expected, built from text:: constants, or
// is empty when the add must save.
struct RuleCase {
    const char* what;
    QString name;
    QString birthday;
    QString note;
    std::optional<QString> refusal; // the start of the message, or nothing when saved
};

TEST_F(PeopleBookTest, ThePersonRules) {
    // One code point outside the BMP, which takes two UTF-16 units in a QString. Forty of them (80
    // units) still save, so the 40-character name limit counts characters, not units.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString forty = QString(40, u'名');
    // Birthdays from 18000101 to 21991231 save, and the days just outside that range are refused.
    // 19000229 is refused because 1900 is not a leap year. Five cases save: plain, any script,
    // both 40-character names, and the 2000-character note.
    const std::vector<RuleCase> cases = {
        {"plain", QStringLiteral("王五"), QStringLiteral("19851023"), {}, std::nullopt},
        {"any script", QStringLiteral("Zoë Ørsted"), QStringLiteral("18000101"), {}, std::nullopt},
        {"only spaces", QStringLiteral(" 　 "), QStringLiteral("19851023"), {}, text::kNameEmpty},
        {"40 characters", forty, QStringLiteral("21991231"), {}, std::nullopt},
        {"41 characters",
         forty + u'名',
         QStringLiteral("19851023"),
         {},
         text::kNameTooLong.arg(41)},
        {"40 characters outside the BMP",
         emoji.repeated(40),
         QStringLiteral("19851023"),
         {},
         std::nullopt},
        {"41 characters outside the BMP",
         emoji.repeated(41),
         QStringLiteral("19851023"),
         {},
         text::kNameTooLong.arg(41)},
        {"line break in name",
         QStringLiteral("王\n五"),
         QStringLiteral("19851023"),
         {},
         text::kNameHasControl},
        {"seven digits",
         QStringLiteral("王五"),
         QStringLiteral("1985102"),
         {},
         text::kBirthdayNotDigits},
        {"full-width digits",
         QStringLiteral("王五"),
         QStringLiteral("１９８５１０２３"),
         {},
         text::kBirthdayNotDigits},
        {"30 February",
         QStringLiteral("王五"),
         QStringLiteral("20000230"),
         {},
         text::kBirthdayNotDate.arg(QStringLiteral("20000230"))},
        {"29 February of 1900",
         QStringLiteral("王五"),
         QStringLiteral("19000229"),
         {},
         text::kBirthdayNotDate.arg(QStringLiteral("19000229"))},
        {"1799", QStringLiteral("王五"), QStringLiteral("17991231"), {}, text::kBirthdayOutOfRange},
        {"2200", QStringLiteral("王五"), QStringLiteral("22000101"), {}, text::kBirthdayOutOfRange},
        {"note of 2000", QStringLiteral("赵六"), QStringLiteral("19851023"), QString(2000, u'记'),
         std::nullopt},
        {"note of 2001", QStringLiteral("赵七"), QStringLiteral("19851023"), QString(2001, u'记'),
         text::kNoteTooLong.arg(2001)},
    };
    PeopleBook book(path_);
    std::size_t saved = 0;
    for (const RuleCase& rule : cases) {
        // KeepBoth keeps a Duplicate status out of these results, so only the rules decide each
        // status.
        const SaveResult result =
            book.add(rule.name, rule.birthday, rule.note, OnDuplicate::KeepBoth);
        if (rule.refusal) {
            EXPECT_EQ(result.status, SaveStatus::Refused) << rule.what;
            EXPECT_EQ(result.message, *rule.refusal) << rule.what;
        } else {
            EXPECT_EQ(result.status, SaveStatus::Saved)
                << rule.what << ": " << result.message.toStdString();
            ++saved;
        }
    }
    // Refused adds leave no row, so the stored count equals the number of saved cases.
    EXPECT_EQ(everyone(book).size(), saved);
}

TEST_F(PeopleBookTest, TheSameNameAndBirthdayAreKeptTwiceOnlyWhenAsked) {
    PeopleBook book(path_);
    added(book, QStringLiteral("张三"), QStringLiteral("19851023"));
    // The name differs only by surrounding spaces. After trimming it matches the first row, so Ask
    // returns Duplicate and stores nothing.
    const SaveResult asked = book.add(QStringLiteral(" 张三 "), QStringLiteral("19851023"),
                                      QStringLiteral("另一位"), OnDuplicate::Ask);
    EXPECT_EQ(asked.status, SaveStatus::Duplicate);
    EXPECT_EQ(everyone(book).size(), 1U);
    // Another birthday is another person.
    added(book, QStringLiteral("张三"), QStringLiteral("19851024"));
    // KeepBoth stores the exact duplicate, giving three rows: two with 19851023 and one with
    // 19851024.
    EXPECT_EQ(
        book.add(QStringLiteral("张三"), QStringLiteral("19851023"), {}, OnDuplicate::KeepBoth)
            .status,
        SaveStatus::Saved);
    EXPECT_EQ(everyone(book).size(), 3U);
}

// Names in the order the model shows them, after any filter.
std::vector<QString> namesShown(const PeopleListModel& model) {
    std::vector<QString> names;
    for (int row = 0; row < model.rowCount(); ++row) {
        names.push_back(model.personAt(row).name);
    }
    return names;
}

// Six names are added out of order. The model must sort them by pinyin and filter on name,
// birthday and every line of the note, ignoring Latin case.
TEST_F(PeopleBookTest, TheListIsInPinyinOrderAndFiltersAsOneTypes) {
    if (!collationKnowsPinyin()) {
        GTEST_SKIP() << "this platform's collation does not order Chinese by pinyin (Wine)";
    }
    PeopleBook book(path_);
    added(book, QStringLiteral("赵七"), QStringLiteral("19700101"), QStringLiteral("老板"));
    added(book, QStringLiteral("张三"), QStringLiteral("19851023"), QStringLiteral("同学\n杭州"));
    added(book, QStringLiteral("阿明"), QStringLiteral("20010911"));
    added(book, QStringLiteral("王五"), QStringLiteral("19991231"), QStringLiteral("Client A"));
    added(book, QStringLiteral("陈六"), QStringLiteral("19850607"));
    added(book, QStringLiteral("李四"), QStringLiteral("19600101"));
    PeopleListModel model(book);
    // reload fills the model from the book and returns an empty fault on success.
    ASSERT_FALSE(model.reload());
    // a-ming, chen, li, wang, zhang, zhao: pinyin, not the order of the code points.
    EXPECT_EQ(namesShown(model),
              (std::vector<QString>{QStringLiteral("阿明"), QStringLiteral("陈六"),
                                    QStringLiteral("李四"), QStringLiteral("王五"),
                                    QStringLiteral("张三"), QStringLiteral("赵七")}));
    // Takes row 4 of the sorted list; rowOf maps its id back to a row and is dereferenced because
    // that row must exist.
    const int zhang = *model.rowOf(model.personAt(4).id);
    // The digits of 19851023 sum to 29, 2 and 9 sum to 11, and 1 and 1 sum to 2, the value
    // expected in this column.
    EXPECT_EQ(model.data(model.index(zhang, PeopleListModel::RootNumberColumn), Qt::DisplayRole),
              QStringLiteral("2")); // 19851023's root number
    // The note column shows only the first line of a two-line note.
    EXPECT_EQ(model.data(model.index(zhang, PeopleListModel::NoteColumn), Qt::DisplayRole),
              QStringLiteral("同学"));

    // Each filter is paired with the names it must leave, in list order. "1985" matches two
    // birthdays. The blank filter's expected list is taken from namesShown before any filter is
    // set, so blank must show everyone.
    const std::vector<std::pair<QString, std::vector<QString>>> filters = {
        {QStringLiteral("张"), {QStringLiteral("张三")}},
        {QStringLiteral("1985"), {QStringLiteral("陈六"), QStringLiteral("张三")}},
        {QStringLiteral("杭州"), {QStringLiteral("张三")}}, // the note's second line
        {QStringLiteral("client a"), {QStringLiteral("王五")}},
        {QStringLiteral("无此人"), {}},
        {QStringLiteral("  "), namesShown(model)},
    };
    for (const auto& [filter, expected] : filters) {
        model.setFilter(filter);
        EXPECT_EQ(namesShown(model), expected) << filter.toStdString();
    }
}

// Edits through setData are saved to the book and re-sort the list. A refused edit returns false
// and emits editRefused carrying the refusal message.
TEST_F(PeopleBookTest, EditingInTheListSavesOrSaysWhy) {
    if (!collationKnowsPinyin()) {
        GTEST_SKIP() << "this platform's collation does not order Chinese by pinyin (Wine)";
    }
    PeopleBook book(path_);
    added(book, QStringLiteral("阿明"), QStringLiteral("20010911"));
    added(book, QStringLiteral("李四"), QStringLiteral("19600101"));
    PeopleListModel model(book);
    ASSERT_FALSE(model.reload());
    QSignalSpy refusals(&model, &PeopleListModel::editRefused);

    // Renaming 阿明 to 周明 moves that row to the end, leaving 李四 at row 0.
    EXPECT_TRUE(model.setData(model.index(0, PeopleListModel::NameColumn), QStringLiteral("周明"),
                              Qt::EditRole));
    EXPECT_EQ(namesShown(model),
              (std::vector<QString>{QStringLiteral("李四"), QStringLiteral("周明")}));
    // A blank name is refused. setData returns false and exactly one editRefused is emitted, with
    // kNameEmpty as its first argument.
    EXPECT_FALSE(model.setData(model.index(0, PeopleListModel::NameColumn), QStringLiteral("  "),
                               Qt::EditRole));
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals.front().front().toString(), text::kNameEmpty);
    // Row 0 is now 李四, so this note goes to that person.
    EXPECT_TRUE(model.setData(model.index(0, PeopleListModel::NoteColumn), QStringLiteral("邻居"),
                              Qt::EditRole));

    // A second PeopleBook on the same file shows the edits were written to disk, not only held in
    // the model.
    PeopleBook reread(path_);
    std::vector<Person> people = everyone(reread);
    // Sorting by the birthday text puts 19600101 before 20010911.
    std::ranges::sort(people, {}, &Person::birthday);
    EXPECT_EQ(people[0].name, QStringLiteral("李四"));
    EXPECT_EQ(people[0].note, QStringLiteral("邻居"));
    EXPECT_EQ(people[1].name, QStringLiteral("周明"));
}

} // namespace
} // namespace orvelle::book
