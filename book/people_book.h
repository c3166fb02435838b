#pragma once

#include "book/person.h"

#include <QString>

class QSqlError;

#include <optional>
#include <vector>

namespace orvelle::book {

// A fault that keeps an operation from happening, in words for the user; nothing when it
// succeeded.
using Fault = std::optional<QString>;

enum class SaveStatus {
    Saved,
    Refused,   // the name, birthday or note breaks a rule; message says which
    Duplicate, // the same name and birthday are in the book already; nothing was saved
    Failed,    // the file could not be written; message names the path and the reason
};

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    QString message;
    qint64 id = 0;
};

enum class OnDuplicate { Ask, KeepBoth };

// A person read from elsewhere (a CSV file), with the line it came from.
struct PersonDraft {
    int line = 0;
    QString name;
    QString birthday;
    QString note;
};

struct ImportCounts {
    int added = 0;
    int duplicates = 0;
};

// The book of people: one SQLite file, opened on first use and never before. Each write is one
// transaction that waits for another running copy of the program (busy timeout) and reports
// success only once SQLite has made it durable.
//
// A file that turns out damaged or to be another program's database is moved aside as
// <file>.damaged-YYYYMMDD-HHMMSS (with its -wal and -shm beside it), never deleted, and the
// book starts empty; takeNotice() then tells where it went. A file of a newer schema is
// refused and left exactly as it is.
class PeopleBook {
public:
    explicit PeopleBook(QString path);
    ~PeopleBook();
    PeopleBook(const PeopleBook&) = delete;
    PeopleBook& operator=(const PeopleBook&) = delete;

    // people.sqlite in the application's data folder, for the application name set.
    static QString defaultPath();

    const QString& path() const { return path_; }

    // Opens the file when it exists; creates it (and its folder) only when create is set.
    Fault open(bool create);
    // Moved-aside files since the last call, to tell the user.
    std::optional<QString> takeNotice();

    // Everyone, in no particular order. An absent file is an empty book and stays absent.
    Fault people(std::vector<Person>& out);

    SaveResult add(const QString& name, const QString& birthday, const QString& note,
                   OnDuplicate onDuplicate);
    SaveResult change(qint64 id, const QString& name, const QString& note);
    // Removes the person and hands back everything needed to restore them.
    Fault remove(qint64 id, Person& removed);
    // Puts a removed person back with their id and times.
    Fault restore(const Person& person);
    // Adds the drafts in one transaction, skipping those whose name and birthday are in the
    // book already (or earlier in the drafts). The drafts must have passed personProblem.
    Fault addAll(const std::vector<PersonDraft>& drafts, ImportCounts& counts);

private:
    // Busy: another copy held the file in a way SQLite reports at once rather than waiting
    // out (while it creates the book or turns on its log); the connection is tried again.
    enum class Verdict { Usable, Damaged, Foreign, Refused, Busy };
    Verdict connect(QString& reason);
    Verdict connectWaitingForOtherCopies(QString& reason);
    void disconnect();
    Fault moveAside(Verdict verdict, const QString& reason);
    Fault migrate();
    QString writeFault(const QSqlError& error) const;

    QString path_;
    QString connection_;
    bool open_ = false;
    std::optional<QString> notice_;
};

} // namespace orvelle::book
