#pragma once

#include <QString>

#include <string_view>

// Conversions between the program's UTF-8 texts and Qt's strings.
namespace orvelle::ui {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A stored text as a widget shows it: its CR LF line breaks become the single '\n' Qt breaks at.
inline QString toDisplayText(std::string_view crlfText) {
    return toQString(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace orvelle::ui
