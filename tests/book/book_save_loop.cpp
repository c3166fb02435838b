#include "book/people_book.h"

#include <QCoreApplication>

#include <cstdio>

// Saves people one by one into a book, as a running copy of the program would, and reports
// each save on standard output once the book has reported it done. The crash and concurrency
// tests run it: book_save_loop <file> <name prefix> <count, 0 for no end>.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: book_save_loop <file> <name prefix> <count>\n", stderr);
        return 64;
    }
    orvelle::book::PeopleBook book(arguments[1]);
    const QString& prefix = arguments[2];
    const int count = arguments[3].toInt();
    for (int i = 0; count == 0 || i < count; ++i) {
        const QString name = prefix + QString::number(i);
        const orvelle::book::SaveResult result =
            book.add(name, QStringLiteral("19851023"), QStringLiteral("保存于循环"),
                     orvelle::book::OnDuplicate::KeepBoth);
        if (result.status != orvelle::book::SaveStatus::Saved) {
            std::fprintf(stderr, "%s\n", qPrintable(result.message));
            return 1;
        }
        std::printf("%s\n", name.toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}
