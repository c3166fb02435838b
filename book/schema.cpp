#include "book/schema.h"

#include <array>

namespace orvelle::book {

std::span<const QStringList> migrations() {
    static const std::array<QStringList, kSchemaVersion> steps = {
        // 0 -> 1: the people. Times are milliseconds since 1970 in UTC.
        QStringList{
            QStringLiteral("CREATE TABLE people ("
                           "id INTEGER PRIMARY KEY,"
                           "name TEXT NOT NULL CHECK (length(name) BETWEEN 1 AND 40),"
                           "birthday TEXT NOT NULL CHECK (length(birthday) = 8),"
                           "note TEXT NOT NULL DEFAULT '',"
                           "created INTEGER NOT NULL,"
                           "changed INTEGER NOT NULL)"),
            QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId),
        },
        // 1 -> 2: finding the same name and birthday without reading the whole table, which
        // every save and every imported row does.
        QStringList{
            QStringLiteral("CREATE INDEX people_by_name_and_birthday ON people (name, birthday)"),
        },
    };
    return steps;
}

} // namespace orvelle::book
