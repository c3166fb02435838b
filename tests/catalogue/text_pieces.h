#pragma once

// Pieces of the catalogue's texts that several catalogue tests look at.

#include "text/utf8.h"

#include <string_view>
#include <vector>

namespace orvelle::catalogue {

// The lines of a CR LF text, the empty ones included.
inline std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The body paragraphs of an analysis, everything after its weaknesses line, in order.
inline std::vector<std::string_view> bodyParagraphs(std::string_view analysis) {
    constexpr std::size_t kBodyStartsAtLine = 6;
    std::vector<std::string_view> paragraphs;
    const auto lines = splitLines(analysis);
    for (std::size_t i = kBodyStartsAtLine; i < lines.size(); ++i) {
        if (!lines[i].empty()) {
            paragraphs.push_back(lines[i]);
        }
    }
    return paragraphs;
}

// The characters of a UTF-8 text, each as its own bytes, so that runs count characters.
inline std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = text::decodeUtf8At(text, at).bytes;
        pieces.push_back(text.substr(at, bytes));
        at += bytes;
    }
    return pieces;
}

} // namespace orvelle::catalogue
