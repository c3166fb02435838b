/*
 * Starts copies of a separate save-loop program, named by the ORVELLE_SAVE_LOOP macro, on one
 * SQLite file, then checks that file from this process. Each copy gets the file path, a name
 * prefix and a count, and writes one name per line to standard output. savedNames gathers those
 * lines, and namesInBook reads the names actually stored. The tests kill copies at random moments,
 * run two copies side by side, and let two copies create a missing book together. Each test
 * requires every reported name to be in the book and integrityOf to say "ok".
 */
#include "book/people_book.h"
#include "book_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace orvelle::book {
namespace {

using testing::integrityOf;

#ifndef ORVELLE_SAVE_LOOP
#error "ORVELLE_SAVE_LOOP names the program that saves in a loop"
#endif

// pending carries a partial last line between calls, so a name split across two reads is returned
// only once its newline arrives.
QStringList savedNames(QProcess& process, QByteArray& pending) {
    pending += process.readAllStandardOutput();
    QStringList names;
    qsizetype end = 0;
    while ((end = pending.indexOf('\n')) >= 0) {
        names << QString::fromUtf8(pending.left(end));
        pending.remove(0, end + 1);
    }
    return names;
}

// Reads the file through a fresh PeopleBook. The read must report no fault and leave nothing for
// takeNotice.
QSet<QString> namesInBook(const QString& path) {
    PeopleBook book(path);
    std::vector<Person> people;
    const Fault fault = book.people(people);
    EXPECT_FALSE(fault) << fault->toStdString();
    EXPECT_FALSE(book.takeNotice());
    QSet<QString> names;
    for (const Person& person : people) {
        names.insert(person.name);
    }
    return names;
}

// A copy of the program killed at any moment keeps every save it had reported, and the file
// stays whole.
TEST(ProcessSafety, SavesSurviveAKillAtAnyMoment) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("people.sqlite"));
    // A fixed seed makes the kill delays repeat from run to run.
    QRandomGenerator random(20261213);
    QSet<QString> reported;
    int killsDuringSaving = 0;
    constexpr int kKills = 220;
    QElapsedTimer clock;
    clock.start();
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess loop;
        // With count 0 the copy must keep saving until it is killed; the CrashExit check below
        // fails if it ends on its own. The prefix k<kill>- marks which copy saved each name.
        loop.start(QStringLiteral(ORVELLE_SAVE_LOOP),
                   {path, QStringLiteral("k%1-").arg(kill), QStringLiteral("0")});
        ASSERT_TRUE(loop.waitForStarted(10000));
        QByteArray pending;
        // Half the kills land in the first saves, half later into the run.
        const int wait = static_cast<int>(random.bounded(kill % 2 == 0 ? 40 : 200));
        QElapsedTimer alive;
        alive.start();
        while (alive.elapsed() < wait) {
            // Waiting at most 1 ms per pass keeps the deadline check close and drains output as it
            // arrives.
            loop.waitForReadyRead(1);
            for (const QString& name : savedNames(loop, pending)) {
                reported.insert(name);
            }
        }
        loop.kill();
        ASSERT_TRUE(loop.waitForFinished(10000));
        // Lines written before the kill but read only now still count as reported.
        const QStringList last = savedNames(loop, pending);
        for (const QString& name : last) {
            reported.insert(name);
        }
        ASSERT_EQ(loop.exitStatus(), QProcess::CrashExit)
            << "the loop ended by itself: " << loop.readAllStandardError().toStdString();

        const QSet<QString> inBook = namesInBook(path);
        // Any reported name missing from the book fails the test at once.
        const QSet<QString> lost = reported - inBook;
        ASSERT_TRUE(lost.isEmpty())
            << "after kill " << kill << ", " << lost.size() << " reported saves are missing, e.g. "
            << lost.begin()->toStdString();
        ASSERT_EQ(integrityOf(path), QStringLiteral("ok")) << "after kill " << kill;
        // A kill counts as during saving when this copy stored at least one name.
        if (std::ranges::any_of(inBook, [&](const QString& name) {
                return name.startsWith(QStringLiteral("k%1-").arg(kill));
            })) {
            ++killsDuringSaving;
        }
    }
    // Most kills must hit a copy that was saving, or the test proves little.
    EXPECT_GE(killsDuringSaving, kKills / 2);
    // Requires more reported saves in total than there were kills.
    EXPECT_GT(reported.size(), kKills);
    std::printf("%d kills in %lld ms, %d while saving, %lld saves reported\n", kKills,
                static_cast<long long>(clock.elapsed()), killsDuringSaving,
                static_cast<long long>(reported.size()));
}

// Two copies saving at once wait for each other and keep all of both.
TEST(ProcessSafety, TwoCopiesSavingAtOnceKeepEverything) {
    // Two copies save 500 names each to the same file at once. Each must exit normally with code 0
    // and print 500 lines, and the book must then hold all 1000 names, each a prefix plus an index
    // from 0 to 499.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("people.sqlite"));
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(ORVELLE_SAVE_LOOP),
                {path, QStringLiteral("甲"), QStringLiteral("500")});
    second.start(QStringLiteral(ORVELLE_SAVE_LOOP),
                 {path, QStringLiteral("乙"), QStringLiteral("500")});
    for (QProcess* copy : {&first, &second}) {
        ASSERT_TRUE(copy->waitForFinished(240000));
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
        EXPECT_EQ(copy->readAllStandardOutput().count('\n'), 500);
    }
    const QSet<QString> names = namesInBook(path);
    EXPECT_EQ(names.size(), 1000);
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(names.contains(QStringLiteral("甲%1").arg(i)));
        EXPECT_TRUE(names.contains(QStringLiteral("乙%1").arg(i)));
    }
    EXPECT_EQ(integrityOf(path), QStringLiteral("ok"));
}

// The first save of two copies started together: both find no book, and the one that comes
// second must take the other's new book for what it is, never for a foreign file to move aside.
TEST(ProcessSafety, TwoCopiesCreatingTheBookAtOnceKeepEverything) {
    // Twenty rounds, each in a new folder whose Orvelle subfolder does not exist, give the race
    // between the two first saves many chances.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Orvelle/people.sqlite"));
        QProcess first;
        QProcess second;
        first.start(QStringLiteral(ORVELLE_SAVE_LOOP),
                    {path, QStringLiteral("甲"), QStringLiteral("10")});
        second.start(QStringLiteral(ORVELLE_SAVE_LOOP),
                     {path, QStringLiteral("乙"), QStringLiteral("10")});
        for (QProcess* copy : {&first, &second}) {
            ASSERT_TRUE(copy->waitForFinished(60000));
            EXPECT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
        }
        EXPECT_EQ(namesInBook(path).size(), 20);
        // No file with "damaged" in its name may appear beside the book; such a file would show
        // that one copy set the other's new book aside.
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*damaged*")}),
                  QStringList());
    }
}

} // namespace
} // namespace orvelle::book
