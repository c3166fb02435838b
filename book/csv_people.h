#pragma once

#include "book/people_book.h"
#include "book/person.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvelle::book {

inline constexpr qsizetype kMaxCsvBytes = 64LL * 1024 * 1024;

// A row of a CSV file that cannot become a person, and why.
struct RefusedRow {
    int line = 0;
    QString reason;
};

// What a CSV file offers the book: the people in it and the rows refused, or, for a file that
// is not a people CSV at all, only notCsv.
struct CsvPeople {
    std::optional<QString> notCsv;
    std::vector<PersonDraft> drafts;
    std::vector<RefusedRow> refused;
};

// Reads a file's bytes: UTF-8 with or without a byte order mark, or GBK (GB 18030), as
// spreadsheet programs in Chinese locales save it. The first record must be the header
// 姓名,生日,备注 (备注 may be missing); each further record one person.
CsvPeople peopleFromCsv(const QByteArray& bytes);

// The people as a CSV file: UTF-8 with a byte order mark, the header, CR LF line ends, and
// quotes where a field holds a comma, a quote or a line break.
QByteArray peopleToCsv(std::span<const Person> people);

// The message after an import: the counts, then the first refused rows with their lines and
// reasons, and how many more there are.
QString importReport(const ImportCounts& counts, std::span<const RefusedRow> refused,
                     std::size_t listedAtMost = SIZE_MAX);

} // namespace orvelle::book
