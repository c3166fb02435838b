// Reads arbitrary bytes as a people CSV file, then writes what it found back out and reads that
// again: the people must come back the same, and every record's line must follow the last.
#include "fuzz_check.h"

#include "book/csv_people.h"
#include "book/csv_reader.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvelle::book;
    using orvelle::fuzz::require;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The reader on its own, over the bytes as Latin-1 so that every input is text.
    const QString text = QString::fromLatin1(bytes);
    const std::vector<CsvRecord> records = readCsv(text);
    const auto lineBreaks = text.count(u'\n') + text.count(u'\r');
    int lastLine = 0;
    for (const CsvRecord& record : records) {
        require(record.line > lastLine, "records start on later and later lines");
        require(record.line <= lineBreaks + 1, "a record starts on a line of the file");
        require(!record.fields.isEmpty(), "a record has a field");
        lastLine = record.line;
    }

    const CsvPeople people = peopleFromCsv(bytes);
    if (people.notCsv) {
        require(people.drafts.empty() && people.refused.empty(), "a file refused yields nothing");
        return 0;
    }
    std::vector<Person> found;
    for (const PersonDraft& draft : people.drafts) {
        require(!personProblem(draft.name, draft.birthday, draft.note),
                "every person found keeps the rules");
        found.push_back({0, draft.name, draft.birthday, draft.note, {}, {}});
    }
    const CsvPeople again = peopleFromCsv(peopleToCsv(found));
    require(!again.notCsv && again.refused.empty(), "what was written reads back whole");
    require(again.drafts.size() == found.size(), "as many people read back as written");
    for (std::size_t i = 0; i < found.size(); ++i) {
        require(again.drafts[i].name == found[i].name &&
                    again.drafts[i].birthday == found[i].birthday &&
                    again.drafts[i].note == found[i].note,
                "each person reads back the same");
    }
    return 0;
}
