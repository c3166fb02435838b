/*
 * Holds the rules for a single person: tidying the name, validating name, birthday and note into
 * messages for the user, and counting characters so that a surrogate pair counts as one. It also
 * derives the root number through the birth chart engine and the note's first line for the list.
 * personProblem checks the name, then the birthday, then the note, and reports only the first
 * problem.
 */
#include "book/person.h"

#include "book/book_texts.h"
#include "engine/birth_chart.h"

#include <QDate>

#include <algorithm>

namespace orvelle::book {

QString tidyName(const QString& name) {
    return name.trimmed();
}

int characterCount(const QString& text) {
    // Every surrogate pair has exactly one low surrogate. For example, a letter followed by an
    // emoji is 3 UTF-16 units with 1 low surrogate, giving a count of 2.
    const auto surrogatePairs =
        std::ranges::count_if(text, [](QChar c) { return c.isLowSurrogate(); });
    return static_cast<int>(text.size() - surrogatePairs);
}

std::optional<QString> nameProblem(const QString& name) {
    const QString tidy = tidyName(name);
    if (tidy.isEmpty()) {
        return text::kNameEmpty;
    }
    if (const int count = characterCount(tidy); count > kMaxNameLength) {
        return text::kNameTooLong.arg(count);
    }
    // A line break or tab would break the list's rows and the CSV's columns apart.
    if (std::ranges::any_of(tidy, [](QChar c) { return c.category() == QChar::Other_Control; })) {
        return text::kNameHasControl;
    }
    return std::nullopt;
}

std::optional<QString> birthdayProblem(const QString& birthday) {
    if (birthday.size() != 8 ||
        !std::ranges::all_of(birthday, [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return text::kBirthdayNotDigits;
    }
    const int year = birthday.left(4).toInt();
    // Validity is checked before the range. "20230230" is refused as no date, while "17991231" is
    // a real date but outside the years allowed.
    const QDate date(year, birthday.mid(4, 2).toInt(), birthday.mid(6, 2).toInt());
    if (!date.isValid()) {
        return text::kBirthdayNotDate.arg(birthday);
    }
    if (year < kFirstYear || year > kLastYear) {
        return text::kBirthdayOutOfRange;
    }
    return std::nullopt;
}

std::optional<QString> noteProblem(const QString& note) {
    if (const int count = characterCount(note); count > kMaxNoteLength) {
        return text::kNoteTooLong.arg(count);
    }
    return std::nullopt;
}

std::optional<QString> personProblem(const QString& name, const QString& birthday,
                                     const QString& note) {
    if (auto problem = nameProblem(name)) {
        return problem;
    }
    if (auto problem = birthdayProblem(birthday)) {
        return problem;
    }
    return noteProblem(note);
}

QString rootNumberOf(const QString& birthday) {
    // The birthday must be eight ASCII digits, so each character becomes one byte and the pairs
    // split cleanly. "19840517" becomes "19", "84", "05" and "17".
    const QByteArray digits = birthday.toLatin1();
    const std::string_view date(digits.constData(), static_cast<std::size_t>(digits.size()));
    const engine::BirthChart chart = engine::computeBirthChart(
        date.substr(0, 2), date.substr(2, 2), date.substr(4, 2), date.substr(6, 2));
    return QString::fromStdString(chart.o);
}

QString firstLineOf(const QString& note) {
    // The line stops at the first \r or \n, so both CRLF and LF notes work. A note with no line
    // break is returned whole.
    const auto end = std::ranges::find_if(note, [](QChar c) { return c == u'\r' || c == u'\n'; });
    return note.left(end - note.begin());
}

} // namespace orvelle::book
