// Writes a people book of the given number of people, for the start-up benchmark:
//   orvelle_book_filler <file> <count>
#include "book/people_book.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>
#include <vector>

// Builds count drafts with numbered names and notes and birthdays three days apart from
// 1930-01-01, then adds them in one addAll to the book file named by the first argument. Exits
// with 64 on a wrong argument count, and with 1 when addAll returns a fault or the added count
// differs from count. A non-numeric count converts to 0.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: orvelle_book_filler <file> <count>\n", stderr);
        return 64;
    }
    const int count = arguments[2].toInt();
    std::vector<orvelle::book::PersonDraft> drafts;
    for (int i = 0; i < count; ++i) {
        drafts.push_back({i, QStringLiteral("人物%1").arg(i),
                          QDate(1930, 1, 1).addDays(3LL * i).toString(QStringLiteral("yyyyMMdd")),
                          QStringLiteral("备注 %1").arg(i)});
    }
    orvelle::book::PeopleBook book(arguments[1]);
    orvelle::book::ImportCounts counts;
    if (const orvelle::book::Fault fault = book.addAll(drafts, counts)) {
        std::fprintf(stderr, "%s\n", qPrintable(*fault));
        return 1;
    }
    return counts.added == count ? 0 : 1;
}
