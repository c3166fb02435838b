// What a user of a Chinese Windows keeps on disk, kept under paths with Chinese characters and
// spaces: a report exported as the report action saves it (through QSaveFile) and read back, and
// a people book created in a Chinese profile's application data, reopened and searched. Runs
// under Wine with code page 936, where a path that went through the ANSI code page would break.

#include "book/people_book.h"
#include "engine/field_names.h"
#include "support/memory_form.h"
#include "support/worked_chart.h"
#include "ui/report_saving.h"
#include "ui/report_source.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>

using namespace orvelle;

namespace {

// The user's own folders, on C: of the Wine prefix; made afresh by each test.
const QString kProfileRoot = QStringLiteral("C:/用户 文件");
const QString kExportFolder = kProfileRoot + QStringLiteral("/张三/新建 文件夹");
const QString kBookPath =
    kProfileRoot + QStringLiteral("/张三/AppData/Roaming/Orvelle/people.sqlite");

class ChinesePaths : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(kProfileRoot).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(kExportFolder)) << kExportFolder.toStdString();
    }
    void TearDown() override { QDir(kProfileRoot).removeRecursively(); }
};

report::ReportContent workedReport() {
    test::MemoryForm form;
    for (std::size_t i = 0; i < engine::field::kChartFields.size(); ++i) {
        form.fields[std::string(engine::field::kChartFields[i])] = test::kWorkedChart[i];
    }
    const auto content = ui::reportOfChart(form, QDate(2026, 12, 13));
    if (!content) {
        ADD_FAILURE() << "no report for the worked chart";
        return {};
    }
    return *content;
}

TEST_F(ChinesePaths, TheCodePageIsTheChineseOne) {
    const QByteArray expected = qgetenv("ORVELLE_ANSI_CODE_PAGE");
    ASSERT_FALSE(expected.isEmpty()) << "ORVELLE_ANSI_CODE_PAGE is not set";
    EXPECT_EQ(GetACP(), expected.toUInt());
}

TEST_F(ChinesePaths, ReportsExportIntoAChineseFolderAndReadBack) {
    const report::ReportContent content = workedReport();
    const QString pdf = kExportFolder + QStringLiteral("/命盘-19851023.pdf");
    const QString png = kExportFolder + QStringLiteral("/命盘-19851023.png");

    const auto pdfFault = ui::saveReport(content, pdf);
    ASSERT_FALSE(pdfFault) << pdfFault->toStdString();
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly)) << pdf.toStdString();
    const QByteArray pdfBytes = pdfFile.readAll();
    EXPECT_TRUE(pdfBytes.startsWith("%PDF-"));
    EXPECT_TRUE(pdfBytes.trimmed().endsWith("%%EOF"));
    // The cup and a page of analysis with its fonts embedded; an empty page is a few KiB.
    EXPECT_GT(pdfBytes.size(), 20 * 1024);

    const auto pngFault = ui::saveReport(content, png);
    ASSERT_FALSE(pngFault) << pngFault->toStdString();
    QImageReader reader(png);
    EXPECT_EQ(reader.format(), "png");
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(std::lround(picture.dotsPerMeterX() * 0.0254), 300);
    EXPECT_EQ(std::lround(picture.dotsPerMeterY() * 0.0254), 300);
    // One A4 page at 300 dpi; the worked chart's analysis runs on to a second picture beside it.
    EXPECT_EQ(picture.size(), QSize(2480, 3508));
    EXPECT_EQ(QImageReader(kExportFolder + QStringLiteral("/命盘-19851023-2.png")).size(),
              QSize(2480, 3508));

    // All under their own names, and no temporary file left beside them.
    EXPECT_EQ(
        QDir(kExportFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        QStringList({QStringLiteral("命盘-19851023-2.png"), QStringLiteral("命盘-19851023.pdf"),
                     QStringLiteral("命盘-19851023.png")}));
}

TEST_F(ChinesePaths, APeopleBookInAChineseProfileKeepsAChineseName) {
    const QString name = QStringLiteral("张三丰");
    const QString note = QStringLiteral("武当山，太极拳");
    {
        book::PeopleBook book(kBookPath);
        const book::Fault fault = book.open(true);
        ASSERT_FALSE(fault) << fault->toStdString();
        const book::SaveResult saved =
            book.add(name, QStringLiteral("19851023"), note, book::OnDuplicate::Ask);
        ASSERT_EQ(saved.status, book::SaveStatus::Saved) << saved.message.toStdString();
    }
    ASSERT_TRUE(QFile::exists(kBookPath)) << kBookPath.toStdString();

    book::PeopleBook reopened(kBookPath);
    const book::Fault fault = reopened.open(false);
    ASSERT_FALSE(fault) << fault->toStdString();
    std::vector<book::Person> people;
    const book::Fault readFault = reopened.people(people);
    ASSERT_FALSE(readFault) << readFault->toStdString();
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0].name, name);
    EXPECT_EQ(people[0].birthday, QStringLiteral("19851023"));
    EXPECT_EQ(people[0].note, note);
    EXPECT_FALSE(reopened.takeNotice()) << "the book was taken for damaged";
}

} // namespace

// Fonts for the report and the SQL driver plugin want an application.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
