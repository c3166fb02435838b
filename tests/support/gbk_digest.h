#pragma once

#include "text/code_page_936.h"

#include <QCryptographicHash>

#include <string>
#include <string_view>

namespace orvelle::test {

// The SHA-256, in lower-case hex, of the text's code page 936 bytes; `utf8` breaks its lines
// with CR LF.
inline std::string gbkSha256(std::string_view utf8) {
    const std::string bytes = text::toGbk(utf8);
    return QCryptographicHash::hash(
               QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
               QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

} // namespace orvelle::test
