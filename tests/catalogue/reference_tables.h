#pragma once

// What the analyses are checked against, read from the program's own reference boxes rather
// than restated here: each number's element and the element it should avoid (the career
// pairings), and each element's signs of illness (the disease table).

#include "catalogue/reference_texts.h"
#include "text_pieces.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvelle::catalogue {

using Element = std::string; // one ideograph: 金, 木, 水, 火 or 土

struct Pairing {
    Element own;
    Element avoided;
};

inline std::string_view between(std::string_view text, std::string_view open,
                                std::string_view close) {
    const std::size_t start = text.find(open);
    const std::size_t end = start == std::string_view::npos ? std::string_view::npos
                                                            : text.find(close, start + open.size());
    if (end == std::string_view::npos) {
        throw std::runtime_error("no \"" + std::string(open) + "\" ... \"" + std::string(close) +
                                 "\" in " + std::string(text));
    }
    return text.substr(start + open.size(), end - start - open.size());
}

// Each line reads like "16(金)：木(顺水推舟)//...   不要选火": the digits before the bracket share
// the bracketed element and the element after "不要选".
inline std::map<int, Pairing> pairingsByNumber() {
    constexpr std::string_view kAvoid = "不要选";
    std::map<int, Pairing> byNumber;
    for (const std::string_view line :
         splitLines(referenceEntry(ReferenceKey::CareerPairings).body)) {
        const std::size_t avoid = line.find(kAvoid);
        if (avoid == std::string_view::npos) {
            throw std::runtime_error("no \"不要选\" in " + std::string(line));
        }
        const Pairing pairing{Element(between(line, "(", ")")),
                              Element(line.substr(avoid + kAvoid.size()))};
        for (const char digit : line.substr(0, line.find('('))) {
            byNumber.emplace(digit - '0', pairing);
        }
    }
    return byNumber;
}

// The disease table's lines read like "木：肝脏//骨头结构//...//口苦"; blank lines part them.
inline std::map<Element, std::vector<std::string>> diseaseSignsByElement() {
    constexpr std::string_view kColon = "：";
    std::map<Element, std::vector<std::string>> byElement;
    for (const std::string_view line :
         splitLines(referenceEntry(ReferenceKey::ElementDiseases).body)) {
        if (line.empty()) {
            continue;
        }
        const std::size_t colon = line.find(kColon);
        if (colon == std::string_view::npos) {
            throw std::runtime_error("no \"：\" in " + std::string(line));
        }
        std::vector<std::string>& signs = byElement[Element(line.substr(0, colon))];
        std::string_view rest = line.substr(colon + kColon.size());
        while (!rest.empty()) {
            const std::size_t slashes = rest.find("//");
            signs.emplace_back(rest.substr(0, slashes));
            rest =
                slashes == std::string_view::npos ? std::string_view{} : rest.substr(slashes + 2);
        }
    }
    return byElement;
}

// Found items in one line, for a failure message that shows them: "肝脏, 眼睛".
inline std::string joined(const std::vector<std::string>& parts) {
    std::string all;
    for (const std::string& part : parts) {
        all += (all.empty() ? "" : ", ") + part;
    }
    return all;
}

} // namespace orvelle::catalogue
