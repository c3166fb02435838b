#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace orvelle::book {

// One person of the book. The id is the database's; 0 means not stored yet.
struct Person {
    qint64 id = 0;
    QString name;
    QString birthday; // eight digits, YYYYMMDD
    QString note;
    QDateTime created;
    QDateTime changed;
};

inline constexpr int kMaxNameLength = 40;
inline constexpr int kMaxNoteLength = 2000;
inline constexpr int kFirstYear = 1800;
inline constexpr int kLastYear = 2199;

// The name as stored: surrounding white space (full-width spaces too) removed.
QString tidyName(const QString& name);

// Characters as a reader counts them: a character outside the Basic Multilingual Plane is one.
int characterCount(const QString& text);

// Why the name, birthday or note cannot be stored, or nothing when they can. The name is
// checked after tidying.
std::optional<QString> nameProblem(const QString& name);
std::optional<QString> birthdayProblem(const QString& birthday);
std::optional<QString> noteProblem(const QString& note);
std::optional<QString> personProblem(const QString& name, const QString& birthday,
                                     const QString& note);

// The root number of the birthday's chart, "1" to "9"; the birthday must be eight digits.
QString rootNumberOf(const QString& birthday);

// The note's first line, for a list.
QString firstLineOf(const QString& note);

} // namespace orvelle::book
