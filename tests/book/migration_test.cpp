/*
 * Tests that PeopleBook brings files of older schema versions up to kSchemaVersion, refuses a
 * newer one and leaves a file whole when an upgrade fails. Each old schema is written straight
 * into SQLite by schemaOfVersion through book_files.h, and then a PeopleBook opens the file.
 * Afterwards the file is inspected again with SQLite for user_version, application_id, the
 * name-and-birthday index and the rows that must survive.
 */
#include "book/book_texts.h"
#include "book/people_book.h"
#include "book/schema.h"
#include "book_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvelle::book {
namespace {

using testing::fileBytes;
using testing::integrityOf;
using testing::runSql;
using testing::sqlValue;
using testing::withSqlite;

// The schema as each earlier version of the program left it, written out here rather than
// taken from the migrations, so that a change to an old migration cannot go unnoticed.
QStringList schemaOfVersion(int version) {
    // Version 0 is made by creating and dropping a table, which leaves a real SQLite file with no
    // tables and user_version 0. Version 1 stores two people with fixed ids 7 and 9, so the
    // upgrade can be checked to keep ids and notes.
    switch (version) {
    case 0: // a file SQLite made, with nothing in it
        return {QStringLiteral("CREATE TABLE t (x)"), QStringLiteral("DROP TABLE t")};
    case 1:
        return {
            QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY,"
                           "name TEXT NOT NULL CHECK (length(name) BETWEEN 1 AND 40),"
                           "birthday TEXT NOT NULL CHECK (length(birthday) = 8),"
                           "note TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL,"
                           "changed INTEGER NOT NULL)"),
            QStringLiteral("PRAGMA application_id = 1330796108"),
            QStringLiteral("INSERT INTO people VALUES (7, '张三', '19851023', '同学', 1, 2)"),
            QStringLiteral("INSERT INTO people VALUES (9, '李四', '20000229', '', 3, 3)"),
            QStringLiteral("PRAGMA user_version = 1"),
        };
    default:
        ADD_FAILURE() << "no fixture for version " << version;
        return {};
    }
}

class MigrationTest : public ::testing::Test {
protected:
    QTemporaryDir folder_;
    // Initialised after folder_ because members are built in declaration order; each test gets its
    // own temporary folder.
    QString path_ = folder_.filePath(QStringLiteral("people.sqlite"));
};

TEST_F(MigrationTest, TheFixturesCoverEveryOlderVersion) {
    // A new version needs its fixture here; this fails until it has one.
    EXPECT_EQ(kSchemaVersion, 2);
}

TEST_F(MigrationTest, EveryOlderVersionIsBroughtUpToDateKeepingItsPeople) {
    // Each round starts from a removed file. Version 0 expects no people and the others expect the
    // fixture's two. Re-adding an existing person must report Duplicate, which shows that the
    // upgraded book can find it.
    for (int version = 0; version < kSchemaVersion; ++version) {
        SCOPED_TRACE(version);
        QFile::remove(path_);
        withSqlite(path_, [&](QSqlDatabase& db) { runSql(db, schemaOfVersion(version)); });
        {
            PeopleBook book(path_);
            std::vector<Person> people;
            ASSERT_FALSE(book.people(people));
            EXPECT_EQ(people.size(), version == 0 ? 0U : 2U);
            EXPECT_FALSE(book.takeNotice());
            EXPECT_EQ(
                book.add(QStringLiteral("王五"), QStringLiteral("19991231"), {}, OnDuplicate::Ask)
                    .status,
                SaveStatus::Saved);
            if (version > 0) {
                EXPECT_EQ(book.add(QStringLiteral("张三"), QStringLiteral("19851023"), {},
                                   OnDuplicate::Ask)
                              .status,
                          SaveStatus::Duplicate);
            }
        }
        withSqlite(path_, [&](QSqlDatabase& db) {
            EXPECT_EQ(sqlValue(db, QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
            EXPECT_EQ(sqlValue(db, QStringLiteral("PRAGMA application_id")).toInt(),
                      kApplicationId);
            EXPECT_EQ(sqlValue(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE "
                                                  "name = 'people_by_name_and_birthday'"))
                          .toInt(),
                      1);
            // Row 7 keeps its id, name and note across the upgrade.
            EXPECT_EQ(sqlValue(db, QStringLiteral("SELECT count(*) FROM people WHERE id = 7 AND "
                                                  "name = '张三' AND note = '同学'"))
                          .toInt(),
                      version == 0 ? 0 : 1);
        });
        EXPECT_EQ(integrityOf(path_), QStringLiteral("ok"));
    }
}

TEST_F(MigrationTest, AFailedMigrationLeavesTheOldVersionWhole) {
    // Something of that name is there already, so version 2's index cannot be made.
    QStringList schema = schemaOfVersion(1);
    schema.prepend(QStringLiteral("CREATE TABLE people_by_name_and_birthday (x)"));
    withSqlite(path_, [&](QSqlDatabase& db) { runSql(db, schema); });
    {
        PeopleBook book(path_);
        // open(true) returns the fault itself, and a later add also fails.
        const Fault fault = book.open(true);
        ASSERT_TRUE(fault);
        EXPECT_TRUE(fault->startsWith(text::kMigrationFailed.section(u'%', 0, 0)))
            << fault->toStdString();
        EXPECT_TRUE(fault->contains(QDir::toNativeSeparators(path_)));
        EXPECT_EQ(book.add(QStringLiteral("王五"), QStringLiteral("19991231"), {}, OnDuplicate::Ask)
                      .status,
                  SaveStatus::Failed);
    }
    // user_version is still 1 and both people are there, so the failed upgrade left none of its
    // changes.
    withSqlite(path_, [&](QSqlDatabase& db) {
        EXPECT_EQ(sqlValue(db, QStringLiteral("PRAGMA user_version")).toInt(), 1);
        EXPECT_EQ(sqlValue(db, QStringLiteral("SELECT count(*) FROM people")).toInt(), 2);
    });
    // No file was set aside as damaged: a failed upgrade is not treated as damage.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).filter(QStringLiteral("damaged")).size(),
              0);
}

TEST_F(MigrationTest, ABookOfANewerVersionIsRefusedAndLeftByteForByte) {
    withSqlite(path_, [&](QSqlDatabase& db) {
        QStringList schema = schemaOfVersion(1);
        // removeLast drops the version-1 user_version statement, so the newer number is the one
        // set.
        schema.removeLast();
        schema << QStringLiteral("CREATE TABLE things_of_the_future (x)")
               << QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1);
        runSql(db, schema);
    });
    const QByteArray before = fileBytes(path_);
    {
        PeopleBook book(path_);
        std::vector<Person> people;
        const Fault fault = book.people(people);
        ASSERT_TRUE(fault);
        // The fault names the path, then the file's version, then the version this program
        // supports.
        EXPECT_EQ(*fault, text::kNewerVersion.arg(QDir::toNativeSeparators(path_))
                              .arg(kSchemaVersion + 1)
                              .arg(kSchemaVersion));
        const SaveResult save =
            book.add(QStringLiteral("王五"), QStringLiteral("19991231"), {}, OnDuplicate::Ask);
        EXPECT_EQ(save.status, SaveStatus::Failed);
        // A save on the refused book fails with the very same message.
        EXPECT_EQ(save.message, *fault);
        EXPECT_FALSE(book.takeNotice());
    }
    EXPECT_EQ(fileBytes(path_), before);
    // Only the book file is in the folder: nothing was moved aside and no other file was left
    // behind.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("people.sqlite")});
}

} // namespace
} // namespace orvelle::book
