#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace orvelle::book {

// One record of a CSV file (RFC 4180): its fields, the line it starts on (counting from 1),
// and what is wrong with it, if anything. A record with a problem keeps the fields read so far.
struct CsvRecord {
    int line = 0;
    QStringList fields;
    QString problem;
};

// Splits decoded text into records. Fields are separated by commas and records by CR LF, LF or
// CR; a field in double quotes may hold commas, line breaks and doubled quotes. Lines with
// nothing on them are left out. A quote inside an unquoted field, text after a closing quote
// or a quote never closed marks the record; the next record starts on the next line.
std::vector<CsvRecord> readCsv(QStringView text);

} // namespace orvelle::book
