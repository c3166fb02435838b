/*
 * Keeps the people book in an SQLite file reached through Qt's SQL module, under a connection name
 * that is unique to each PeopleBook. Each operation on people calls open. open creates the folder,
 * connects (retrying while another copy holds the file) and judges the file usable, refused,
 * damaged or foreign. Damaged and foreign files are renamed aside, with a notice left for
 * takeNotice. connect reads the header and checks integrity before it changes anything, then
 * switches to WAL and migrates one version per transaction. Failures come back as worded Faults.
 */
#include "book/people_book.h"

#include "book/book_texts.h"
#include "book/schema.h"
#include "book/sqlite_failure.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace orvelle::book {
namespace {

const QString kDriver = QStringLiteral("QSQLITE");
const QString kFileName = QStringLiteral("people.sqlite");
// Long enough for another copy's save or import to finish, short enough to give up on a copy
// that hangs.
constexpr int kBusyTimeoutMs = 10000;

// The static atomic counter gives each book a distinct Qt connection name, such as
// orvelle-people-book-0 and then -1, even when books are made on different threads.
QString nextConnectionName() {
    static std::atomic<int> counter = 0;
    return QStringLiteral("orvelle-people-book-%1").arg(counter++);
}

// The false keeps Qt from opening the connection on lookup; the connection is opened only in
// connect.
QSqlDatabase database(const QString& connection) {
    return QSqlDatabase::database(connection, false);
}

// Qt binds a null string as SQL NULL; an empty note is an empty text.
QString notNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

qint64 now() {
    return QDateTime::currentMSecsSinceEpoch();
}

// Times are stored as milliseconds since the epoch and read back as UTC.
QDateTime fromMs(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// A query that reports its own failure; bound values are given in order.
struct Statement {
    QSqlQuery query;

    // A failed prepare is remembered, and run then fails without executing. error() reports the
    // query's last error in either case.
    Statement(const QString& connection, const QString& sql) : query(database(connection)) {
        query.setForwardOnly(true);
        prepared = query.prepare(sql);
    }
    // Values bind to the ? placeholders by position, in the order given.
    bool run(std::initializer_list<QVariant> values = {}) {
        if (!prepared) {
            return false;
        }
        int index = 0;
        for (const QVariant& value : values) {
            query.bindValue(index++, value);
        }
        return query.exec();
    }
    QSqlError error() const { return query.lastError(); }
    bool prepared = false;
};

// One write transaction. BEGIN IMMEDIATE takes the write lock at once, waiting out another
// copy's transaction; a deferred BEGIN could fail later, when the lock cannot be upgraded.
class WriteTransaction {
public:
    explicit WriteTransaction(QString connection) : connection_(std::move(connection)) {
        QSqlQuery begin(database(connection_));
        begun_ = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!begun_) {
            error_ = begin.lastError();
        }
    }
    // Rolls back whenever the transaction began but no commit succeeded, so each early return
    // inside a write leaves the file unchanged.
    ~WriteTransaction() {
        if (begun_ && !committed_) {
            QSqlQuery(database(connection_)).exec(QStringLiteral("ROLLBACK"));
        }
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool begun() const { return begun_; }
    bool commit() {
        QSqlQuery query(database(connection_));
        committed_ = query.exec(QStringLiteral("COMMIT"));
        if (!committed_) {
            error_ = query.lastError();
        }
        return committed_;
    }
    const QSqlError& error() const { return error_; }

private:
    QString connection_;
    bool begun_ = false;
    bool committed_ = false;
    QSqlError error_;
};

std::optional<QVariant> pragmaValue(const QString& connection, const QString& pragma,
                                    QSqlError& error) {
    QSqlQuery query(database(connection));
    if (!query.exec(QStringLiteral("PRAGMA ") + pragma)) {
        error = query.lastError();
        return std::nullopt;
    }
    return query.next() ? query.value(0) : QVariant();
}

// The column order follows kSelectPerson, so the two must change together.
Person personFrom(const QSqlQuery& query) {
    return Person{
        .id = query.value(0).toLongLong(),
        .name = query.value(1).toString(),
        .birthday = query.value(2).toString(),
        .note = query.value(3).toString(),
        .created = fromMs(query.value(4).toLongLong()),
        .changed = fromMs(query.value(5).toLongLong()),
    };
}

const QString kSelectPerson =
    QStringLiteral("SELECT id, name, birthday, note, created, changed FROM people");

} // namespace

// Nothing is opened here; the file is first touched when an operation calls open.
PeopleBook::PeopleBook(QString path) : path_(std::move(path)), connection_(nextConnectionName()) {}

// Closes the connection and removes its name from Qt's registry, so it does not outlive the book.
PeopleBook::~PeopleBook() {
    disconnect();
}

QString PeopleBook::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(kFileName);
}

// Hands the pending notice over and clears it, so each move aside is reported once.
std::optional<QString> PeopleBook::takeNotice() {
    return std::exchange(notice_, std::nullopt);
}

// An open book returns at once. With create false and no file, there is no fault and open_ stays
// false, which callers read as an empty book.
Fault PeopleBook::open(bool create) {
    if (open_) {
        return std::nullopt;
    }
    if (!create && !QFileInfo::exists(path_)) {
        return std::nullopt;
    }
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        return text::kFileNotOpened.arg(QDir::toNativeSeparators(path_), text::kReasonNoDriver);
    }
    const QString folder = QFileInfo(path_).absolutePath();
    std::error_code error;
    // SQLite needs the folder before it can make a new file in it; an existing folder is no error.
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    if (error) {
        return text::kFolderNotCreated.arg(QDir::toNativeSeparators(folder),
                                           QString::fromLocal8Bit(error.message()));
    }

    QString reason;
    // Refused and Busy keep the file and give the reason. Damaged and Foreign disconnect and move
    // the file aside first.
    switch (const Verdict verdict = connectWaitingForOtherCopies(reason)) {
    case Verdict::Usable:
        open_ = true;
        return std::nullopt;
    case Verdict::Refused:
    case Verdict::Busy:
        disconnect();
        return reason;
    case Verdict::Damaged:
    case Verdict::Foreign:
        disconnect();
        // If the rename fails, moveAside's fault is returned and the file stays where it was.
        if (Fault fault = moveAside(verdict, reason)) {
            return fault;
        }
        // The new empty book is created only when something is saved into it.
        return create ? open(create) : std::nullopt;
    }
    return std::nullopt;
}

// Retries Busy for up to kBusyTimeoutMs in all, disconnecting between tries so that each attempt
// starts a fresh connection. Any other verdict, or Busy once the time is up, is returned as it is.
PeopleBook::Verdict PeopleBook::connectWaitingForOtherCopies(QString& reason) {
    QElapsedTimer waited;
    waited.start();
    while (true) {
        const Verdict verdict = connect(reason);
        if (verdict != Verdict::Busy || waited.elapsed() >= kBusyTimeoutMs) {
            return verdict;
        }
        disconnect();
        QThread::msleep(20);
    }
}

// The QSqlDatabase handle lives only inside the braces, so no copy of it is alive when disconnect
// removes the connection. An open error that counts as damage gives the bare reason; any other
// error gives the full not-opened message with the path.
PeopleBook::Verdict PeopleBook::connect(QString& reason) {
    const QString shownPath = QDir::toNativeSeparators(path_);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection_);
        db.setDatabaseName(path_);
        if (!db.open()) {
            const QSqlError error = db.lastError();
            reason = meansDamaged(classify(error))
                         ? reasonOf(error)
                         : text::kFileNotOpened.arg(shownPath, reasonOf(error));
            return meansDamaged(classify(error)) ? Verdict::Damaged : Verdict::Refused;
        }
    }
    // Reads first and changes nothing until the file is known to be a book this program can
    // use: a newer book must stay byte for byte as it is.
    QSqlError error;
    // Busy is checked first, because only Busy makes connectWaitingForOtherCopies try again.
    const auto refuseOrDamaged = [&] {
        if (classify(error) == SqliteFailure::Busy) {
            reason = text::kFileNotOpened.arg(shownPath, reasonOf(error));
            return Verdict::Busy;
        }
        reason = meansDamaged(classify(error))
                     ? reasonOf(error)
                     : text::kFileNotOpened.arg(shownPath, reasonOf(error));
        return meansDamaged(classify(error)) ? Verdict::Damaged : Verdict::Refused;
    };
    // The busy timeout is set before any read, so the reads below wait out another copy's write
    // lock instead of failing at once.
    if (!pragmaValue(connection_, QStringLiteral("busy_timeout = %1").arg(kBusyTimeoutMs), error)) {
        return refuseOrDamaged();
    }
    // One statement, so one snapshot: read one by one, another copy creating the book could
    // commit in between, and its new book would look like another program's database.
    QSqlQuery header(database(connection_));
    if (!header.exec(QStringLiteral("SELECT (SELECT application_id FROM pragma_application_id),"
                                    " (SELECT user_version FROM pragma_user_version),"
                                    " (SELECT count(*) FROM sqlite_master)")) ||
        !header.next()) {
        error = header.lastError();
        return refuseOrDamaged();
    }
    const int applicationId = header.value(0).toInt();
    const int version = header.value(1).toInt();
    const bool empty = header.value(2).toInt() == 0;
    header.finish();
    // A file is foreign when its application id is not this program's, unless it is wholly blank:
    // id 0, version 0 and no schema objects, as a new empty file is before migration.
    if (applicationId != kApplicationId && !(empty && version == 0 && applicationId == 0)) {
        return Verdict::Foreign;
    }
    // A newer book is refused before any write, so nothing in it changes.
    if (version > kSchemaVersion) {
        reason = text::kNewerVersion.arg(shownPath).arg(version).arg(kSchemaVersion);
        return Verdict::Refused;
    }

    QSqlQuery check(database(connection_));
    if (!check.exec(QStringLiteral("PRAGMA integrity_check"))) {
        error = check.lastError();
        return refuseOrDamaged();
    }
    // A sound file answers with the single row "ok". Any other first row is a problem report and
    // is treated as damage.
    if (!check.next() || check.value(0).toString() != QStringLiteral("ok")) {
        reason = text::kReasonIntegrity;
        return Verdict::Damaged;
    }
    check.finish();

    // WAL: a reader never blocks a writer, and a crash loses no committed transaction. FULL
    // syncs the log at every commit, so a save that reported success survives a power cut too.
    const auto journal = pragmaValue(connection_, QStringLiteral("journal_mode = WAL"), error);
    if (!journal) {
        return refuseOrDamaged();
    }
    // SQLite answers with the journal mode actually in force; any answer other than wal is
    // reported as a read-only file.
    if (journal->toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
        reason = text::kFileNotOpened.arg(shownPath, text::kReasonReadOnly);
        return Verdict::Refused;
    }
    if (!pragmaValue(connection_, QStringLiteral("synchronous = FULL"), error) ||
        !pragmaValue(connection_, QStringLiteral("foreign_keys = ON"), error)) {
        return refuseOrDamaged();
    }
    // Migration runs only after every check has passed, so it writes only to a sound book of this
    // format or an older one.
    if (Fault fault = migrate()) {
        reason = *fault;
        return Verdict::Refused;
    }
    return Verdict::Usable;
}

// Each pass applies one step and commits it together with the new user_version, then reads the
// version again. With a file at version 1 and a newer schema, steps[1] runs, user_version becomes
// 2, the transaction commits, and the next pass reads 2. A failure rolls back only the current
// step, leaving the file at the last completed version.
Fault PeopleBook::migrate() {
    const auto steps = migrations();
    for (;;) {
        WriteTransaction transaction(connection_);
        if (!transaction.begun()) {
            return writeFault(transaction.error());
        }
        // Read inside the transaction: another copy may have migrated the file meanwhile.
        QSqlError error;
        const auto version = pragmaValue(connection_, QStringLiteral("user_version"), error);
        if (!version) {
            return writeFault(error);
        }
        const int from = version->toInt();
        if (from >= kSchemaVersion) {
            return std::nullopt;
        }
        for (const QString& sql : steps[static_cast<std::size_t>(from)]) {
            QSqlQuery query(database(connection_));
            if (!query.exec(sql)) {
                return text::kMigrationFailed.arg(QDir::toNativeSeparators(path_))
                    .arg(from + 1)
                    .arg(reasonOf(query.lastError()));
            }
        }
        // Setting user_version inside the transaction makes it commit or roll back together with
        // the step.
        if (!pragmaValue(connection_, QStringLiteral("user_version = %1").arg(from + 1), error)) {
            return writeFault(error);
        }
        if (!transaction.commit()) {
            return writeFault(transaction.error());
        }
    }
}

// Touches Qt's registry only when the name was added, and marks the book closed in every case.
void PeopleBook::disconnect() {
    if (QSqlDatabase::contains(connection_)) {
        database(connection_).close();
        QSqlDatabase::removeDatabase(connection_);
    }
    open_ = false;
}

Fault PeopleBook::moveAside(Verdict verdict, const QString& reason) {
    // The name carries the local time to the second. When that name is taken, -2, -3 and so on are
    // appended until a free name is found.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.damaged-%2").arg(path_, stamp);
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = QStringLiteral("%1.damaged-%2-%3").arg(path_, stamp).arg(n);
    }
    QFile file(path_);
    if (!file.rename(target)) {
        return text::kDamagedNotMoved.arg(QDir::toNativeSeparators(path_), reason,
                                          file.errorString());
    }
    // The log and its index go with the file, under the names SQLite looks for beside it, so
    // that the moved file can still be read with what its log holds.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // A failed rename of these companion files is not reported, because the main file has
        // already moved.
        if (QFileInfo::exists(path_ + suffix)) {
            QFile::rename(path_ + suffix, target + suffix);
        }
    }
    const QString shownTarget = QDir::toNativeSeparators(target);
    // The foreign-file notice names the original path. The damaged-file notice names the reason
    // instead.
    notice_ = verdict == Verdict::Foreign
                  ? text::kForeignMovedAside.arg(QDir::toNativeSeparators(path_), shownTarget)
                  : text::kDamagedMovedAside.arg(reason, shownTarget);
    return std::nullopt;
}

QString PeopleBook::writeFault(const QSqlError& error) const {
    return text::kFileNotWritten.arg(QDir::toNativeSeparators(path_), reasonOf(error));
}

Fault PeopleBook::people(std::vector<Person>& out) {
    // Clearing first means that a fault or an absent file leaves an empty list.
    out.clear();
    if (Fault fault = open(false)) {
        return fault;
    }
    if (!open_) {
        return std::nullopt;
    }
    Statement select(connection_, kSelectPerson);
    if (!select.run()) {
        return text::kFileNotOpened.arg(QDir::toNativeSeparators(path_), reasonOf(select.error()));
    }
    while (select.query.next()) {
        out.push_back(personFrom(select.query));
    }
    return std::nullopt;
}

SaveResult PeopleBook::add(const QString& name, const QString& birthday, const QString& note,
                           OnDuplicate onDuplicate) {
    // Validation runs before open, so a refused entry never creates the file.
    if (auto problem = personProblem(name, birthday, note)) {
        return {SaveStatus::Refused, *problem};
    }
    if (Fault fault = open(true)) {
        return {SaveStatus::Failed, *fault};
    }
    const QString tidy = tidyName(name);
    WriteTransaction transaction(connection_);
    if (!transaction.begun()) {
        return {SaveStatus::Failed, writeFault(transaction.error())};
    }
    // The duplicate test compares the tidied name and the birthday as given. It shares one
    // immediate transaction with the insert, so no other copy can add the same person in between.
    // Any other OnDuplicate value skips the test.
    if (onDuplicate == OnDuplicate::Ask) {
        Statement same(connection_, QStringLiteral("SELECT 1 FROM people WHERE name = ? AND "
                                                   "birthday = ? LIMIT 1"));
        if (!same.run({tidy, birthday})) {
            return {SaveStatus::Failed, writeFault(same.error())};
        }
        if (same.query.next()) {
            // Returning here lets the destructor roll back a transaction that wrote nothing.
            return {SaveStatus::Duplicate, {}};
        }
    }
    const qint64 time = now();
    Statement insert(connection_, QStringLiteral("INSERT INTO people (name, birthday, note, "
                                                 "created, changed) VALUES (?, ?, ?, ?, ?)"));
    if (!insert.run({tidy, birthday, notNull(note), time, time})) {
        return {SaveStatus::Failed, writeFault(insert.error())};
    }
    // The id is read before finish releases the statement, and the statement is released before
    // COMMIT.
    const qint64 id = insert.query.lastInsertId().toLongLong();
    insert.query.finish();
    if (!transaction.commit()) {
        return {SaveStatus::Failed, writeFault(transaction.error())};
    }
    return {SaveStatus::Saved, {}, id};
}

// Only the name, the note and the change time are updated; the birthday stays. When no row has
// that id, no row is affected and the person is reported gone.
SaveResult PeopleBook::change(qint64 id, const QString& name, const QString& note) {
    if (auto problem = nameProblem(name)) {
        return {SaveStatus::Refused, *problem};
    }
    if (auto problem = noteProblem(note)) {
        return {SaveStatus::Refused, *problem};
    }
    if (Fault fault = open(true)) {
        return {SaveStatus::Failed, *fault};
    }
    Statement update(connection_, QStringLiteral("UPDATE people SET name = ?, note = ?, "
                                                 "changed = ? WHERE id = ?"));
    if (!update.run({tidyName(name), notNull(note), now(), id})) {
        return {SaveStatus::Failed, writeFault(update.error())};
    }
    if (update.query.numRowsAffected() != 1) {
        return {SaveStatus::Failed, text::kReasonPersonGone};
    }
    return {SaveStatus::Saved, {}, id};
}

Fault PeopleBook::remove(qint64 id, Person& removed) {
    if (Fault fault = open(true)) {
        return fault;
    }
    WriteTransaction transaction(connection_);
    if (!transaction.begun()) {
        return writeFault(transaction.error());
    }
    // The row is read and deleted in one transaction, so removed holds exactly what was deleted,
    // ready for restore.
    Statement select(connection_, kSelectPerson + QStringLiteral(" WHERE id = ?"));
    if (!select.run({id})) {
        return writeFault(select.error());
    }
    if (!select.query.next()) {
        return text::kReasonPersonGone;
    }
    removed = personFrom(select.query);
    select.query.finish();
    Statement erase(connection_, QStringLiteral("DELETE FROM people WHERE id = ?"));
    if (!erase.run({id})) {
        return writeFault(erase.error());
    }
    if (!transaction.commit()) {
        return writeFault(transaction.error());
    }
    return std::nullopt;
}

Fault PeopleBook::restore(const Person& person) {
    if (Fault fault = open(true)) {
        return fault;
    }
    // Inserts the person with their original id and times, so a restored person returns as the row
    // that was removed.
    Statement insert(connection_, QStringLiteral("INSERT INTO people (id, name, birthday, note, "
                                                 "created, changed) VALUES (?, ?, ?, ?, ?, ?)"));
    if (!insert.run({person.id, person.name, person.birthday, notNull(person.note),
                     person.created.toMSecsSinceEpoch(), person.changed.toMSecsSinceEpoch()})) {
        return writeFault(insert.error());
    }
    return std::nullopt;
}

// The whole import is one transaction: a failure at any row rolls back every row added before it,
// and counts stay zeroed. Duplicates are also checked against rows added earlier in the same
// import, so two identical drafts add one person and count one duplicate.
Fault PeopleBook::addAll(const std::vector<PersonDraft>& drafts, ImportCounts& counts) {
    counts = {};
    if (Fault fault = open(true)) {
        return fault;
    }
    WriteTransaction transaction(connection_);
    if (!transaction.begun()) {
        return writeFault(transaction.error());
    }
    Statement same(connection_,
                   QStringLiteral("SELECT 1 FROM people WHERE name = ? AND birthday = ? LIMIT 1"));
    Statement insert(connection_, QStringLiteral("INSERT INTO people (name, birthday, note, "
                                                 "created, changed) VALUES (?, ?, ?, ?, ?)"));
    const qint64 time = now();
    ImportCounts done;
    for (const PersonDraft& draft : drafts) {
        const QString tidy = tidyName(draft.name);
        if (!same.run({tidy, draft.birthday})) {
            return writeFault(same.error());
        }
        const bool duplicate = same.query.next();
        // finish resets the SELECT so that the same prepared statement can run again for the next
        // draft.
        same.query.finish();
        if (duplicate) {
            ++done.duplicates;
            continue;
        }
        if (!insert.run({tidy, draft.birthday, notNull(draft.note), time, time})) {
            return writeFault(insert.error());
        }
        ++done.added;
    }
    same.query.finish();
    insert.query.finish();
    if (!transaction.commit()) {
        return writeFault(transaction.error());
    }
    // counts is filled in only after the commit has succeeded.
    counts = done;
    return std::nullopt;
}

} // namespace orvelle::book
