#pragma once

#include <QCollator>
#include <QLocale>

namespace orvelle::test {

// Whether the platform's collation orders Chinese by pinyin: Qt's own (ICU) on Linux and
// Windows' on Windows do. Wine's, which runs the Windows build's tests, follows a table of its
// own that is neither pinyin nor the order of the code points.
inline bool collationKnowsPinyin() {
    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    return collator.compare(QStringLiteral("李"), QStringLiteral("周")) < 0;
}

} // namespace orvelle::test
