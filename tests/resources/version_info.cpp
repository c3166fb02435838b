#include "version_info.h"

#include <algorithm>

namespace orvelle::resources {
namespace {

// Offsets count from the start of the resource data, which is itself 32-bit aligned, so
// aligning them finds each field where the resource compiler put it.
VersionBlock readBlock(Bytes data, std::size_t offset) {
    const std::size_t length = word(data, offset);
    const std::size_t end = offset + length;
    const std::uint16_t valueLength = word(data, offset + 2);
    VersionBlock block;
    block.isText = word(data, offset + 4) == 1;
    std::size_t at = offset + 6;
    block.key = readUtf16z(data, at);
    at = alignToDword(at);
    // A text value's length counts UTF-16 units; a binary one's counts bytes.
    const std::size_t valueBytes = block.isText ? std::size_t{valueLength} * 2 : valueLength;
    if (length < 6 || at + valueBytes > end || end > data.size()) {
        throw std::runtime_error("version block \"" + block.key + "\" at " +
                                 std::to_string(offset) + " has inconsistent lengths");
    }
    const Bytes value = slice(data, at, valueBytes);
    block.value.assign(value.begin(), value.end());
    at = alignToDword(at + valueBytes);
    while (at < end) {
        block.children.push_back(readBlock(data, at));
        at = alignToDword(at + word(data, at));
    }
    return block;
}

} // namespace

std::string VersionBlock::text() const {
    std::string ascii;
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        const auto unit = static_cast<std::uint16_t>(value[i] | value[i + 1] << 8);
        if (unit == 0) {
            break;
        }
        ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return ascii;
}

const VersionBlock* VersionBlock::child(const std::string& childKey) const {
    const auto found = std::ranges::find(children, childKey, &VersionBlock::key);
    return found == children.end() ? nullptr : &*found;
}

VersionBlock readVersionInfo(Bytes data) {
    return readBlock(data, 0);
}

} // namespace orvelle::resources
