/*
 * Turns the bytes of a people CSV file into person drafts and refused rows, writes people back out
 * as CSV, and words the message after an import. An import checks the size first, then decodes the
 * bytes as UTF-8 or, failing that, GBK. It then splits the text with readCsv, requires the header
 * as the first record and checks each later record with personProblem. A row that fails goes into
 * refused with its starting line and reason, and the other rows carry on. A failure of the whole
 * file fills only notCsv. An export writes the same header that isHeader accepts.
 */
#include "book/csv_people.h"

#include "book/book_texts.h"
#include "book/csv_reader.h"

#include <QStringDecoder>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace orvelle::book {
namespace {

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

#ifdef Q_OS_WIN
// Windows' own table of code page 936 (GBK), where Qt has no GB18030 codec: its Windows build
// comes without ICU.
std::optional<QString> decodeCodePage936(const QByteArray& bytes) {
    // MultiByteToWideChar returns 0 both for empty input and on failure, so empty bytes are turned
    // into an empty text up front.
    if (bytes.isEmpty()) {
        return QString();
    }
    const int length = static_cast<int>(bytes.size());
    // The first call has no output buffer and only returns the number of UTF-16 units needed.
    // MB_ERR_INVALID_CHARS makes any invalid byte sequence fail with 0. The second call fills a
    // string of exactly that size.
    const int units =
        MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes.constData(), length, nullptr, 0);
    if (units <= 0) {
        return std::nullopt;
    }
    QString text(units, Qt::Uninitialized);
    MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes.constData(), length,
                        reinterpret_cast<wchar_t*>(text.data()), units);
    return text;
}
#endif

std::optional<QString> decode(const QByteArray& bytes) {
    // A NUL never occurs in text of either encoding.
    if (bytes.contains('\0')) {
        return std::nullopt;
    }
    // A byte order mark commits the file to UTF-8: if the rest does not decode, the file is
    // rejected without a GBK attempt.
    const bool bom = bytes.startsWith(kUtf8Bom);
    const QByteArray body = bom ? bytes.sliced(kUtf8Bom.size()) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(body);
    if (!utf8.hasError()) {
        return text;
    }
    if (bom) {
        return std::nullopt;
    }
    // GB18030 is a superset of GBK, so GBK files decode through it. Where Qt lacks that codec,
    // Windows falls back to its own code page and other platforms stop the program.
    QStringDecoder gbk("GB18030", QStringDecoder::Flag::Stateless);
    if (!gbk.isValid()) {
#ifdef Q_OS_WIN
        return decodeCodePage936(body);
#else
        qFatal("Qt lacks the GB18030 codec the CSV import reads GBK files with");
#endif
    }
    text = gbk(body);
    if (gbk.hasError()) {
        return std::nullopt;
    }
    return text;
}

// The size test comes first, so field(i) never indexes past the list. Names are compared trimmed,
// which accepts spaces around them and a header without the note column.
bool isHeader(const QStringList& fields) {
    const auto field = [&fields](int i) { return fields[i].trimmed(); };
    return (fields.size() == 2 || fields.size() == 3) && field(0) == text::kCsvName &&
           field(1) == text::kCsvBirthday && (fields.size() == 2 || field(2) == text::kCsvNote);
}

// A field is quoted only when it holds a comma, a quote, a CR or an LF. Inside the quotes each
// quote is doubled, so a"b is written as "a""b".
QString quoted(const QString& field) {
    static const QString kNeedQuotes = QStringLiteral(",\"\r\n");
    const bool needed = std::ranges::any_of(field, [](QChar c) { return kNeedQuotes.contains(c); });
    if (!needed) {
        return field;
    }
    QString escaped = field;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

} // namespace

CsvPeople peopleFromCsv(const QByteArray& bytes) {
    CsvPeople result;
    // The size check comes before any decoding. The message gives whole megabytes rounded down, so
    // a 70,000,000-byte file reports 66.
    if (bytes.size() > kMaxCsvBytes) {
        result.notCsv = text::kCsvTooLarge.arg(bytes.size() / (1024 * 1024));
        return result;
    }
    const std::optional<QString> text = decode(bytes);
    if (!text) {
        result.notCsv = text::kCsvNotText;
        return result;
    }
    const std::vector<CsvRecord> records = readCsv(*text);
    if (records.empty()) {
        result.notCsv = text::kCsvEmpty;
        return result;
    }
    // A first record that has a problem or is not the header makes the whole file not a people
    // CSV. In that case no rows are refused one by one.
    if (!records.front().problem.isEmpty() || !isHeader(records.front().fields)) {
        result.notCsv = text::kCsvNoHeader;
        return result;
    }
    // The loop starts at 1 to skip the header. Line numbers come from readCsv, which already
    // counts empty lines and line breaks inside quotes.
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& record = records[i];
        if (!record.problem.isEmpty()) {
            result.refused.push_back({record.line, record.problem});
            continue;
        }
        const qsizetype columns = record.fields.size();
        if (columns != 2 && columns != 3) {
            result.refused.push_back({record.line, text::kCsvColumnCount.arg(columns)});
            continue;
        }
        // Only the birthday is trimmed here. The name is checked as read and tidied when saved,
        // and a two-column row gets a null note.
        PersonDraft draft{
            .line = record.line,
            .name = record.fields[0],
            .birthday = record.fields[1].trimmed(),
            .note = columns == 3 ? record.fields[2] : QString(),
        };
        if (auto problem = personProblem(draft.name, draft.birthday, draft.note)) {
            result.refused.push_back({record.line, *problem});
            continue;
        }
        result.drafts.push_back(std::move(draft));
    }
    return result;
}

QByteArray peopleToCsv(std::span<const Person> people) {
    QString text =
        text::kCsvName + u',' + text::kCsvBirthday + u',' + text::kCsvNote + QStringLiteral("\r\n");
    for (const Person& person : people) {
        // The birthday is written without quoting; only the name and the note pass through quoted.
        text += quoted(person.name) + u',' + person.birthday + u',' + quoted(person.note) +
                QStringLiteral("\r\n");
    }
    // decode recognises this byte order mark on import and strips it before the text is split.
    return kUtf8Bom + text.toUtf8();
}

// listedAtMost limits only the rows that are listed; the summary counts all refused rows. With 5
// refused rows and listedAtMost 3, three rows follow the summary, then one line saying 2 more.
QString importReport(const ImportCounts& counts, std::span<const RefusedRow> refused,
                     std::size_t listedAtMost) {
    QString report = text::kImportSummary.arg(counts.added)
                         .arg(counts.duplicates)
                         .arg(static_cast<qsizetype>(refused.size()));
    const std::size_t listed = std::min(refused.size(), listedAtMost);
    for (const RefusedRow& row : refused.first(listed)) {
        report += u'\n' + text::kImportRefusedLine.arg(row.line).arg(row.reason);
    }
    if (listed < refused.size()) {
        report +=
            u'\n' + text::kImportMoreRefused.arg(static_cast<qsizetype>(refused.size() - listed));
    }
    return report;
}

} // namespace orvelle::book
