/*
 * Turns a Qt SQL error into one of the book's failure kinds and into a message for the user.
 * classify reads SQLite's result code from the driver's native error code, meansDamaged picks out
 * the kinds that count as a damaged file, and reasonOf pairs the user's wording for the kind with
 * SQLite's own text.
 */
#include "book/sqlite_failure.h"

#include "book/book_texts.h"

namespace orvelle::book {
namespace {

// SQLite's primary result codes (sqlite3.h); Qt's driver reports them as the native code.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteInputOutput = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCannotOpen = 14;
constexpr int kSqliteNotDatabase = 26;

} // namespace

SqliteFailure classify(const QSqlError& error) {
    bool isNumber = false;
    // Masking with 0xff keeps only the primary result code, so an extended code such as 261 (5
    // plus 1 << 8) classifies as Busy just like 5. A native code that does not parse as a number
    // gives Other.
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    if (!isNumber) {
        return SqliteFailure::Other;
    }
    switch (code) {
    case kSqliteBusy:
    // A locked table is handled the same as a busy database.
    case kSqliteLocked:
        return SqliteFailure::Busy;
    case kSqliteReadOnly:
        return SqliteFailure::ReadOnly;
    case kSqliteFull:
        return SqliteFailure::DiskFull;
    case kSqliteCannotOpen:
        return SqliteFailure::CannotOpen;
    case kSqliteInputOutput:
        return SqliteFailure::InputOutput;
    case kSqliteNotDatabase:
        return SqliteFailure::NotDatabase;
    case kSqliteCorrupt:
        return SqliteFailure::Malformed;
    default:
        return SqliteFailure::Other;
    }
}

bool meansDamaged(SqliteFailure failure) {
    return failure == SqliteFailure::NotDatabase || failure == SqliteFailure::Malformed;
}

QString reasonOf(const QSqlError& error) {
    // SQLite's own wording comes first; Qt's combined text is used only when the driver gave none.
    const QString words = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    QString reason;
    switch (classify(error)) {
    case SqliteFailure::Busy:
        reason = text::kReasonBusy;
        break;
    case SqliteFailure::ReadOnly:
        reason = text::kReasonReadOnly;
        break;
    case SqliteFailure::DiskFull:
        reason = text::kReasonDiskFull;
        break;
    case SqliteFailure::CannotOpen:
        reason = text::kReasonCannotOpen;
        break;
    case SqliteFailure::InputOutput:
        reason = text::kReasonInputOutput;
        break;
    case SqliteFailure::NotDatabase:
        reason = text::kReasonNotDatabase;
        break;
    case SqliteFailure::Malformed:
        reason = text::kReasonMalformed;
        break;
    case SqliteFailure::Other:
        // An unrecognised code has no user wording, so the driver's words are the whole reason.
        return words;
    }
    // Reason R and words W give "R（W）" with full-width parentheses; with no words, R alone.
    return words.isEmpty() ? reason : QStringLiteral("%1（%2）").arg(reason, words);
}

} // namespace orvelle::book
