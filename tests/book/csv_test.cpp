/*
 * Tests peopleFromCsv and peopleToCsv and how their results feed PeopleBook::addAll and
 * importReport. Table-driven cases give raw bytes and expect one of two outcomes: the names found
 * in file order plus each refused row's line and reason, or a notCsv reason with nothing found.
 * Larger tests import ten thousand rows twice to check duplicate counts, check the wording of the
 * import report, and read an export back through the reader.
 */
#include "book/book_texts.h"
#include "book/csv_people.h"
#include "book/csv_reader.h"
#include "book/people_book.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvelle::book {
namespace {

// The UTF-8 byte order mark, which the reader accepts at the start of a file and the export
// writes.
const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

struct CsvCase {
    const char* what;
    QByteArray bytes;
    std::vector<QString> names; // the people found, in file order
    std::vector<RefusedRow> refused;
};

std::vector<QString> namesOf(const CsvPeople& people) {
    std::vector<QString> names;
    for (const PersonDraft& draft : people.drafts) {
        names.push_back(draft.name);
    }
    return names;
}

// GBK bytes written out, so the test needs no codec of its own (the Windows build's Qt has none).
// "姓名,生日,备注\r\n张三,19851023,杭州的同学\r\n":
const QByteArray kGbkPeople =
    QByteArrayLiteral("\xD0\xD5\xC3\xFB,\xC9\xFA\xC8\xD5,\xB1\xB8\xD7\xA2\r\n"
                      "\xD5\xC5\xC8\xFD,19851023,\xBA\xBC\xD6\xDD\xB5\xC4\xCD\xAC\xD1\xA7\r\n");
// "姓名,生日,备注\n":
const QByteArray kGbkHeader =
    QByteArrayLiteral("\xD0\xD5\xC3\xFB,\xC9\xFA\xC8\xD5,\xB1\xB8\xD7\xA2\n");

TEST(CsvFile, AwkwardRows) {
    const QByteArray header = "姓名,生日,备注\r\n";
    const std::vector<CsvCase> cases = {
        {"plain, with a byte order mark",
         kBom + header + "张三,19851023,同学\r\n李四,20000229,\r\n",
         {QStringLiteral("张三"), QStringLiteral("李四")},
         {}},
        {"no byte order mark, LF only",
         "姓名,生日,备注\n张三,19851023,同学\n",
         {QStringLiteral("张三")},
         {}},
        {"no note column", "姓名,生日\n张三,19851023\n", {QStringLiteral("张三")}, {}},
        {"quotes, commas and line breaks inside fields",
         header + "\"王,五\",19991231,\"他说\"\"你好\"\"\r\n第二行\"\r\n赵六,19700101,末行\r\n",
         {QStringLiteral("王,五"), QStringLiteral("赵六")},
         {}},
        {"empty lines anywhere",
         "\r\n" + header + "\r\n\r\n张三,19851023,\r\n\n李四,20000229,\n\n",
         {QStringLiteral("张三"), QStringLiteral("李四")},
         {}},
        {"GBK, as a Chinese spreadsheet saves it", kGbkPeople, {QStringLiteral("张三")}, {}},
        {"no line break at the end", header + "张三,19851023,同学", {QStringLiteral("张三")}, {}},
        {"rows that break a rule, each with its line",
         header + "张三,19851023,好\r\n"        // line 2
                  "李四,20000230,\r\n"          // 3
                  ",19851023,无名\r\n"          // 4
                  "王五,19851023,多,一列\r\n"   // 5
                  "赵\"六\",19851023,\r\n"      // 6
                  "\"钱七\"x,19851023,\r\n"     // 7
                  "孙八,1985-10-23,\r\n"        // 8
                  "周九,19851023,\"未闭合\r\n", // 9, to the end of the file
         {QStringLiteral("张三")},
         {{3, text::kBirthdayNotDate.arg(QStringLiteral("20000230"))},
          {4, text::kNameEmpty},
          {5, text::kCsvColumnCount.arg(4)},
          {6, text::kCsvStrayQuote},
          {7, text::kCsvStrayQuote},
          {8, text::kBirthdayNotDigits},
          {9, text::kCsvUnclosedQuote}}},
        {"line numbers after a field with line breaks",
         header + "\"甲\",19851023,\"一\n二\n三\"\r\n乙,1,\r\n",
         {QStringLiteral("甲")},
         {{5, text::kBirthdayNotDigits}}},
    };
    for (const CsvCase& csv : cases) {
        SCOPED_TRACE(csv.what);
        const CsvPeople people = peopleFromCsv(csv.bytes);
        // A notCsv value would mean the whole file was refused; its text is printed if so.
        ASSERT_FALSE(people.notCsv) << people.notCsv->toStdString();
        EXPECT_EQ(namesOf(people), csv.names);
        // Sizes are compared first, so the loop below never reads past either list.
        ASSERT_EQ(people.refused.size(), csv.refused.size());
        for (std::size_t i = 0; i < csv.refused.size(); ++i) {
            EXPECT_EQ(people.refused[i].line, csv.refused[i].line) << i;
            EXPECT_EQ(people.refused[i].reason, csv.refused[i].reason) << i;
        }
    }
}

// The fixed seed makes each call give the same bytes. In printable mode only characters of kText
// are used, and sizeof counts the closing NUL, so bounded(14) picks among its 14 characters: text
// with commas, quotes and line breaks but no people header.
QByteArray garbage(qsizetype size, bool printable) {
    QByteArray bytes(size, '\0');
    QRandomGenerator random(50);
    static const char kText[] = "abc,\"\r\n 019xyz";
    for (char& byte : bytes) {
        byte = printable ? kText[random.bounded(static_cast<int>(sizeof kText - 1))]
                         : static_cast<char>(random.bounded(256));
    }
    return bytes;
}

TEST(CsvFile, FilesThatAreNotPeopleCsvChangeNothing) {
    // Each case pairs bytes with the exact notCsv text expected. The oversized case is one byte
    // past kMaxCsvBytes and is reported with 64. The picture is built with an explicit size of 16
    // so its NUL bytes are kept.
    const std::vector<std::pair<const char*, std::pair<QByteArray, QString>>> cases = {
        {"50 MB of random bytes", {garbage(50LL * 1024 * 1024, false), text::kCsvNotText}},
        {"50 MB of text with commas and quotes",
         {garbage(50LL * 1024 * 1024, true), text::kCsvNoHeader}},
        {"more than 64 MB", {QByteArray(kMaxCsvBytes + 1, 'a'), text::kCsvTooLarge.arg(64)}},
        {"empty", {QByteArray(), text::kCsvEmpty}},
        {"only a byte order mark and line breaks", {kBom + "\r\n\r\n", text::kCsvEmpty}},
        {"another table", {"名称,价格\n苹果,3\n", text::kCsvNoHeader}},
        {"a byte order mark before bytes that are not UTF-8",
         {kBom + kGbkHeader, text::kCsvNotText}},
        {"a picture", {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), text::kCsvNotText}},
    };
    // No book is opened here; the path only lets the final check show that reading CSV alone makes
    // no book file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("people.sqlite"));
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        const CsvPeople people = peopleFromCsv(file.first);
        ASSERT_TRUE(people.notCsv);
        EXPECT_EQ(*people.notCsv, file.second);
        EXPECT_TRUE(people.drafts.empty());
        EXPECT_TRUE(people.refused.empty());
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(CsvFile, TenThousandRowsImportOnceAndThenCountAsDuplicates) {
    QByteArray file = kBom + "姓名,生日,备注\r\n";
    for (int i = 0; i < 10000; ++i) {
        // Birthdays cycle through 18000101 to 18000128 with i % 28, all real dates, and names
        // differ by index, so no row repeats another.
        file += QStringLiteral("人物%1,%2,第%1行\r\n").arg(i).arg(18000101 + (i % 28)).toUtf8();
    }
    const CsvPeople people = peopleFromCsv(file);
    ASSERT_FALSE(people.notCsv);
    ASSERT_EQ(people.drafts.size(), 10000U);
    EXPECT_EQ(people.drafts.back().line, 10001);

    QTemporaryDir folder;
    PeopleBook book(folder.filePath(QStringLiteral("people.sqlite")));
    ImportCounts counts;
    ASSERT_FALSE(book.addAll(people.drafts, counts));
    EXPECT_EQ(counts.added, 10000);
    // A second import of the same drafts adds none: all 10000 count as duplicates of people
    // already saved.
    ASSERT_FALSE(book.addAll(people.drafts, counts));
    EXPECT_EQ(counts.added, 0);
    EXPECT_EQ(counts.duplicates, 10000);
    std::vector<Person> all;
    ASSERT_FALSE(book.people(all));
    EXPECT_EQ(all.size(), 10000U);
}

TEST(CsvFile, ImportCountsAddedDuplicatesAndRefused) {
    QTemporaryDir folder;
    PeopleBook book(folder.filePath(QStringLiteral("people.sqlite")));
    ASSERT_EQ(
        book.add(QStringLiteral("张三"), QStringLiteral("19851023"), {}, OnDuplicate::Ask).status,
        SaveStatus::Saved);
    const CsvPeople people =
        peopleFromCsv("姓名,生日,备注\n张三,19851023,已在簿中\n李四,20000229,\n"
                      "李四,20000229,文件中重复\n王五,2000,\n");
    ImportCounts counts;
    ASSERT_FALSE(book.addAll(people.drafts, counts));
    EXPECT_EQ(counts.added, 1);
    EXPECT_EQ(counts.duplicates, 2);
    // The report is the summary filled with added, duplicates and refused in that order, followed
    // by one line for each refused row.
    EXPECT_EQ(importReport(counts, people.refused),
              text::kImportSummary.arg(1).arg(2).arg(1) + u'\n' +
                  text::kImportRefusedLine.arg(5).arg(text::kBirthdayNotDigits));
}

TEST(CsvFile, ExportIsUtf8WithBomAndReadsBackTheSame) {
    // Fields chosen to test export: a comma, doubled quotes and a line break, a non-ASCII Latin
    // letter, an empty note, and a note with spaces at both ends that must come back unchanged.
    const std::vector<Person> people = {
        {1,
         QStringLiteral("王,五"),
         QStringLiteral("19991231"),
         QStringLiteral("他说\"你好\"\n第二行"),
         {},
         {}},
        {2, QStringLiteral("Zoë"), QStringLiteral("18000101"), QString(), {}, {}},
        {3,
         QStringLiteral("张三"),
         QStringLiteral("21991231"),
         QStringLiteral(" 前后空格 "),
         {},
         {}},
    };
    const QByteArray file = peopleToCsv(people);
    EXPECT_TRUE(file.startsWith(kBom + "姓名,生日,备注\r\n"));
    // Quotes are doubled and the fields with a comma or a line break are wrapped in quotes. The
    // line break inside a field stays LF, while rows end in CRLF.
    EXPECT_TRUE(file.contains("\"王,五\",19991231,\"他说\"\"你好\"\"\n第二行\"\r\n"));
    const CsvPeople back = peopleFromCsv(file);
    ASSERT_FALSE(back.notCsv);
    ASSERT_EQ(back.drafts.size(), people.size());
    for (std::size_t i = 0; i < people.size(); ++i) {
        EXPECT_EQ(back.drafts[i].name, people[i].name);
        EXPECT_EQ(back.drafts[i].birthday, people[i].birthday);
        EXPECT_EQ(back.drafts[i].note, people[i].note);
    }
}

} // namespace
} // namespace orvelle::book
