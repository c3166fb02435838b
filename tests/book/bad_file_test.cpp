/*
 * Checks how PeopleBook copes with a book file it cannot use and with a place where it cannot
 * write. Bad files are built with the helpers in book_files.h, and a PeopleBook is then opened on
 * them. The test expects the read to report no fault and no people, a notice naming the file that
 * was moved aside, that moved copy unchanged byte for byte, and a fresh book made on the first
 * save. On Linux, tests run as root mount a bind or tmpfs file system and make it read-only, or
 * fill a small one, then check that the failure names the path and the reason and that earlier
 * saves stay readable.
 */
#include "book/book_texts.h"
#include "book/people_book.h"
#include "book_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace orvelle::book {
namespace {

using testing::fileBytes;
using testing::integrityOf;
using testing::runSql;
using testing::withSqlite;
using testing::writeFile;

// Gives the fixed text of a message before its first placeholder, because section on '%' keeps
// everything up to the first '%'; for "A %1 B" it returns "A ". Tests compare only this part,
// since the rest carries a path or a reason that changes from run to run.
QString messageStart(const QString& message) {
    return message.section(u'%', 0, 0);
}

// A book of many pages, closed, so that all of it is in the one file.
void makeBook(const QString& path, int people) {
    // The book lives only in this function, so it is closed by the time the caller truncates or
    // reads the file.
    PeopleBook book(path);
    std::vector<PersonDraft> drafts;
    for (int i = 0; i < people; ++i) {
        // Each note is 200 copies of one character, so 400 people give enough bytes to span many
        // pages. The names differ by index.
        drafts.push_back(
            {i, QStringLiteral("人物%1").arg(i), QStringLiteral("19851023"), QString(200, u'注')});
    }
    ImportCounts counts;
    // addAll returns an empty fault on success, and added must equal people, so no draft was taken
    // as a duplicate.
    ASSERT_FALSE(book.addAll(drafts, counts));
    ASSERT_EQ(counts.added, people);
}

// One way of spoiling the book file: make writes it at path, and noticeStart is the fixed start of
// the notice expected once the file has been set aside.
struct DamagedCase {
    const char* what;
    std::function<void(const QString& path)> make;
    QString noticeStart;
};

TEST(BadBookFile, EachDamagedFileIsMovedAsideByteForByteAndANewBookStarts) {
    const std::vector<DamagedCase> cases = {
        {"random bytes",
         [](const QString& path) {
             // 8 KiB of bytes from a fixed seed, so every run writes the same file.
             QByteArray bytes(8192, '\0');
             QRandomGenerator generator(25);
             for (char& byte : bytes) {
                 byte = static_cast<char>(generator.bounded(256));
             }
             writeFile(path, bytes);
         },
         messageStart(text::kDamagedMovedAside)},
        {"text", [](const QString& path) { writeFile(path, "姓名,生日\n张三,19851023\n"); },
         messageStart(text::kDamagedMovedAside)},
        {"truncated database",
         [](const QString& path) {
             // Cutting a closed 400-person book to three fifths keeps the start of a real SQLite
             // file but drops later pages, so it is a damaged database rather than something that
             // is not one at all.
             makeBook(path, 400);
             QFile file(path);
             ASSERT_TRUE(file.resize(file.size() * 3 / 5));
         },
         messageStart(text::kDamagedMovedAside)},
        {"database of another program",
         [](const QString& path) {
             // A sound SQLite file holding only a table of another program, so the expected notice
             // is the foreign one, not the damaged one.
             withSqlite(path, [](QSqlDatabase& db) {
                 runSql(db, {QStringLiteral("CREATE TABLE songs (title TEXT)"),
                             QStringLiteral("INSERT INTO songs VALUES ('茉莉花')")});
             });
         },
         messageStart(text::kForeignMovedAside)},
    };
    for (const DamagedCase& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("people.sqlite"));
        damaged.make(path);
        // Kept to prove that the moved file holds the same bytes, both right after the move and
        // after the new book's first save.
        const QByteArray before = fileBytes(path);

        PeopleBook book(path);
        std::vector<Person> people;
        // No fault and no people: the bad file does not make the read fail, it is set aside
        // instead.
        EXPECT_FALSE(book.people(people));
        EXPECT_TRUE(people.empty());
        // The notice a user would be shown; it must exist and start with the fixed text of this
        // case.
        const std::optional<QString> notice = book.takeNotice();
        ASSERT_TRUE(notice);
        ::testing::Test::RecordProperty(damaged.what, notice->toStdString());
        EXPECT_TRUE(notice->startsWith(damaged.noticeStart)) << notice->toStdString();

        const QStringList aside =
            QDir(folder.path()).entryList({QStringLiteral("people.sqlite.damaged-*")});
        ASSERT_EQ(aside.size(), 1);
        // The moved name is the original plus ".damaged-" and two groups of digits, 8 then 6, for
        // example people.sqlite.damaged-12345678-123456. Exactly one such file must exist.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^people\\.sqlite\\.damaged-\\d{8}-\\d{6}$"))
                        .match(aside.front())
                        .hasMatch())
            << aside.front().toStdString();
        const QString movedPath = folder.filePath(aside.front());
        // The notice names the moved file with the platform's separators, so a user can find it.
        EXPECT_TRUE(notice->contains(QDir::toNativeSeparators(movedPath)));
        EXPECT_EQ(fileBytes(movedPath), before);

        // The new empty book is made on the first save, and works.
        EXPECT_FALSE(QFileInfo::exists(path));
        // A save through the same book object makes a new file at path. An integrity result of
        // "ok" shows it is a whole database, and the moved copy is checked again to show the save
        // left it alone.
        EXPECT_EQ(book.add(QStringLiteral("张三"), QStringLiteral("19851023"), {}, OnDuplicate::Ask)
                      .status,
                  SaveStatus::Saved);
        EXPECT_EQ(integrityOf(path), QStringLiteral("ok"));
        EXPECT_EQ(fileBytes(movedPath), before);
    }
}

TEST(BadBookFile, AnEmptyFileIsAnEmptyBook) {
    // SQLite reads a file of no bytes as a database with nothing in it; a first save killed
    // before SQLite wrote anything leaves one. There is nothing in it to keep.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("people.sqlite"));
    writeFile(path, {});
    PeopleBook book(path);
    std::vector<Person> people;
    EXPECT_FALSE(book.people(people));
    // No notice here, and below no file with "damaged" in its name: an empty file is taken as a
    // book and nothing is moved aside.
    EXPECT_FALSE(book.takeNotice());
    EXPECT_EQ(
        book.add(QStringLiteral("张三"), QStringLiteral("19851023"), {}, OnDuplicate::Ask).status,
        SaveStatus::Saved);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*damaged*")}).size(), 0);
}

TEST(BadBookFile, AFolderThatCannotBeMadeIsNamedWithTheReason) {
    QTemporaryDir folder;
    // A file stands where the folder should be.
    writeFile(folder.filePath(QStringLiteral("Orvelle")), "x");
    const QString path = folder.filePath(QStringLiteral("Orvelle/people.sqlite"));
    PeopleBook book(path);
    const SaveResult result =
        book.add(QStringLiteral("张三"), QStringLiteral("19851023"), {}, OnDuplicate::Ask);
    RecordProperty("message", result.message.toStdString());
    EXPECT_EQ(result.status, SaveStatus::Failed);
    // The message must start with the fixed text and then the folder's native path, so the folder
    // is the first thing filled into the template.
    EXPECT_TRUE(result.message.startsWith(
        messageStart(text::kFolderNotCreated) +
        QDir::toNativeSeparators(folder.filePath(QStringLiteral("Orvelle")))))
        << result.message.toStdString();
    // The message is longer than the template plus the folder path, which shows that a reason was
    // filled in after the path.
    EXPECT_GT(result.message.size(), text::kFolderNotCreated.size() + folder.path().size());
}

#ifdef __linux__
// A mount made for one test and taken down after it; root only.
class Mount {
public:
    // With no source, the type name is passed as the source, as for tmpfs; a bind mount passes the
    // path itself. mounted_ records success, so the destructor unmounts only what this object
    // mounted.
    Mount(const QString& target, const char* type, unsigned long flags, const char* options,
          const QString& source = {})
        : target_(target.toLocal8Bit()) {
        const QByteArray from = source.isEmpty() ? QByteArray(type) : source.toLocal8Bit();
        mounted_ = ::mount(from.constData(), target_.constData(), type, flags, options) == 0;
    }
    // MNT_DETACH unmounts lazily, so the mount goes away even if something on it is still open.
    ~Mount() {
        if (mounted_) {
            ::umount2(target_.constData(), MNT_DETACH);
        }
    }
    // Not copyable, because two copies would each unmount the same target.
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    // Changes the flags of the existing mount in place; a bind mount must be given MS_BIND again
    // together with MS_RDONLY to become read-only.
    bool remount(unsigned long flags) {
        return ::mount(nullptr, target_.constData(), nullptr, MS_REMOUNT | flags, nullptr) == 0;
    }
    bool mounted() const { return mounted_; }

private:
    QByteArray target_;
    bool mounted_ = false;
};

// Skips every test of this fixture unless the process runs as root, since mount needs it. folder_
// is made fresh for each test.
class BadBookPlace : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "mounting a read-only or full file system needs root";
        }
    }
    QTemporaryDir folder_;
};

TEST_F(BadBookPlace, AReadOnlyFileIsNamedAndLeftAlone) {
    const QString path = folder_.filePath(QStringLiteral("people.sqlite"));
    makeBook(path, 3);
    const QByteArray before = fileBytes(path);
    // Binding the file onto itself gives a mount of just that file, which can then be made
    // read-only while the folder around it stays writable.
    Mount bind(path, nullptr, MS_BIND, nullptr, path);
    ASSERT_TRUE(bind.mounted());
    ASSERT_TRUE(bind.remount(MS_BIND | MS_RDONLY));

    PeopleBook book(path);
    const SaveResult result =
        book.add(QStringLiteral("张三"), QStringLiteral("19851023"), {}, OnDuplicate::Ask);
    RecordProperty("message", result.message.toStdString());
    EXPECT_EQ(result.status, SaveStatus::Failed);
    EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(result.message.contains(text::kReasonReadOnly)) << result.message.toStdString();
    // No notice: a file that cannot be written is not taken for a damaged one, and its bytes stay
    // as they were.
    EXPECT_FALSE(book.takeNotice());
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(BadBookPlace, AReadOnlyFolderIsNamedWithTheReason) {
    const QString place = folder_.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(place));
    // A 1 MB tmpfs laid over the folder, so that the whole place, including any folder inside it,
    // can later be made read-only.
    Mount home(place, "tmpfs", 0, "size=1m");
    ASSERT_TRUE(home.mounted());
    const QString existing = place + QStringLiteral("/old/people.sqlite");
    QDir().mkpath(place + QStringLiteral("/old"));
    makeBook(existing, 3);
    const QByteArray before = fileBytes(existing);
    // Made read-only after the old book was written, so that book exists but cannot change, and no
    // new folder can be made.
    ASSERT_TRUE(home.remount(MS_RDONLY));

    // No folder yet, and none can be made.
    const QString fresh = place + QStringLiteral("/new/people.sqlite");
    PeopleBook newBook(fresh);
    const SaveResult first =
        newBook.add(QStringLiteral("张三"), QStringLiteral("19851023"), {}, OnDuplicate::Ask);
    RecordProperty("no folder yet", first.message.toStdString());
    EXPECT_EQ(first.status, SaveStatus::Failed);
    EXPECT_TRUE(first.message.startsWith(messageStart(text::kFolderNotCreated) + place +
                                         QStringLiteral("/new")))
        << first.message.toStdString();
    // The system's own wording for EROFS must appear in the message, after the folder's path.
    EXPECT_TRUE(first.message.contains(QStringLiteral("Read-only file system")))
        << first.message.toStdString();

    // A book that is there but cannot be written.
    PeopleBook oldBook(existing);
    const SaveResult second =
        oldBook.add(QStringLiteral("张三"), QStringLiteral("19851023"), {}, OnDuplicate::Ask);
    RecordProperty("book there", second.message.toStdString());
    EXPECT_EQ(second.status, SaveStatus::Failed);
    // The path is matched as written, not with native separators; this test runs only on Linux,
    // where the two are the same.
    EXPECT_TRUE(second.message.contains(existing)) << second.message.toStdString();
    EXPECT_FALSE(oldBook.takeNotice());
    EXPECT_EQ(fileBytes(existing), before);
}

TEST_F(BadBookPlace, AFullDiskRefusesTheSaveAndLosesNothingSavedBefore) {
    const QString place = folder_.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(place));
    // Each note is 2000 three-byte UTF-8 characters, about 6000 bytes, so 400 KB fills well before
    // the loop's 1000 saves.
    Mount small(place, "tmpfs", 0, "size=400k");
    ASSERT_TRUE(small.mounted());
    const QString path = place + QStringLiteral("/people.sqlite");
    std::vector<QString> saved;
    SaveResult failure;
    {
        // The book is closed at the end of this block, before the file is reopened to check what
        // was kept.
        PeopleBook book(path);
        for (int i = 0; i < 1000; ++i) {
            const QString name = QStringLiteral("人物%1").arg(i);
            const SaveResult result =
                book.add(name, QStringLiteral("19851023"), QString(2000, u'满'), OnDuplicate::Ask);
            if (result.status != SaveStatus::Saved) {
                failure = result;
                break;
            }
            saved.push_back(name);
        }
    }
    // failure stays at its default if all 1000 saves succeed, so this checks that the disk really
    // filled.
    ASSERT_EQ(failure.status, SaveStatus::Failed) << "the disk never filled";
    RecordProperty("message", failure.message.toStdString());
    RecordProperty("saved before the disk was full", static_cast<int>(saved.size()));
    EXPECT_TRUE(failure.message.contains(path));
    EXPECT_TRUE(failure.message.contains(text::kReasonDiskFull)) << failure.message.toStdString();
    ASSERT_FALSE(saved.empty());

    // The book is reopened: exactly the people saved before the failure must be there, with no row
    // from the refused save, and the file must pass the integrity check.
    PeopleBook again(path);
    std::vector<Person> people;
    ASSERT_FALSE(again.people(people));
    EXPECT_EQ(people.size(), saved.size());
    EXPECT_FALSE(again.takeNotice());
    EXPECT_EQ(integrityOf(path), QStringLiteral("ok"));
}
#endif

} // namespace
} // namespace orvelle::book
