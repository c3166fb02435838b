#pragma once

#include <QStringList>

#include <span>

namespace orvelle::book {

// Marks a SQLite file as a people book (PRAGMA application_id), "ORVL".
inline constexpr int kApplicationId = 0x4F52564C;

// The schema's version as PRAGMA user_version keeps it. Version 0 is a file with nothing in it.
inline constexpr int kSchemaVersion = 2;

// The statements that take a book from version n to n + 1, at index n. Each list runs in one
// transaction, which also sets the new version.
std::span<const QStringList> migrations();

} // namespace orvelle::book
