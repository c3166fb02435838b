/*
 * Test helpers that write and read book files straight through QFile and Qt's SQLite driver, so
 * that fixtures and checks do not depend on PeopleBook. Failures are reported with gtest macros:
 * an ASSERT in a helper ends only that helper, while fileBytes and sqlValue add a failure and
 * return an empty value.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

// Files for the book's tests, made and read with SQLite directly, past the book's own code.
namespace orvelle::book::testing {

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Runs fn on a connection of its own to the file, then closes it.
inline void withSqlite(const QString& path, const std::function<void(QSqlDatabase&)>& fn) {
    // Each call takes a fresh connection name from this counter, since Qt keeps connections by
    // name and a repeated name would clash with one not yet removed.
    static std::atomic<int> counter = 0;
    const QString name = QStringLiteral("test-sqlite-%1").arg(counter++);
    {
        // The handle lives in this inner block because it must be destroyed before removeDatabase
        // is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        fn(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

inline void runSql(QSqlDatabase& db, const QStringList& statements) {
    for (const QString& sql : statements) {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(sql))
            << sql.toStdString() << ": " << query.lastError().text().toStdString();
    }
}

inline QVariant sqlValue(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    // A failed query and a query with no rows both count as failures; only the first column of the
    // first row is returned.
    if (!query.exec(sql) || !query.next()) {
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return {};
    }
    return query.value(0);
}

inline QString integrityOf(const QString& path) {
    QString result;
    withSqlite(path, [&](QSqlDatabase& db) {
        result = sqlValue(db, QStringLiteral("PRAGMA integrity_check")).toString();
    });
    return result;
}

} // namespace orvelle::book::testing
