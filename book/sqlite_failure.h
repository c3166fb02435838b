#pragma once

#include <QSqlError>
#include <QString>

namespace orvelle::book {

// What kind of failure SQLite reported, as far as the book treats them differently.
enum class SqliteFailure {
    Other,
    Busy,
    ReadOnly,
    DiskFull,
    CannotOpen,
    InputOutput,
    NotDatabase,
    Malformed,
};

SqliteFailure classify(const QSqlError& error);

// A damaged file is moved aside; every other failure leaves the file as it is.
bool meansDamaged(SqliteFailure failure);

// The reason in the user's words, with SQLite's own words after it.
QString reasonOf(const QSqlError& error);

} // namespace orvelle::book
