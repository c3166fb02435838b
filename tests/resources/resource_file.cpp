/*
 * Parses a compiled .res file into Resource records and looks them up by numeric type and name.
 * readResourceFile walks the records in order. Each record holds a data size, a header size, a
 * type id and a name id (decoded by readResourceId in either form), a fixed tail and then the
 * data, and each record starts on a 4-byte boundary. findResource does a linear search over the
 * parsed list.
 */
#include "resource_file.h"

#include <algorithm>

namespace orvelle::resources {
namespace {

ResourceId readResourceId(Bytes file, std::size_t& offset) {
    // A leading 0xFFFF marks a numeric id: the next word is the number, 4 bytes in all. Anything
    // else starts a NUL-terminated UTF-16 name.
    if (word(file, offset) == 0xFFFF) {
        const std::uint16_t number = word(file, offset + 2);
        offset += 4;
        return number;
    }
    return readUtf16z(file, offset);
}

} // namespace

std::vector<Resource> readResourceFile(Bytes file) {
    std::vector<Resource> resources;
    std::size_t offset = 0;
    while (offset < file.size()) {
        const std::uint32_t dataSize = dword(file, offset);
        const std::uint32_t headerSize = dword(file, offset + 4);
        std::size_t at = offset + 8;
        Resource resource;
        resource.type = readResourceId(file, at);
        resource.name = readResourceId(file, at);
        at = alignToDword(at);
        // Data version (4 bytes) and memory flags (2) come before the language.
        resource.language = word(file, at + 6);
        // Version and characteristics (4 bytes each) close the header.
        if (at + 16 != offset + headerSize) {
            // A mismatch means the ids were misread, and every later offset would be wrong, so
            // parsing stops here.
            throw std::runtime_error("resource header at " + std::to_string(offset) +
                                     " does not end where its size says");
        }
        const Bytes data = slice(file, offset + headerSize, dataSize);
        resource.data.assign(data.begin(), data.end());
        // The empty type-0 record that opens the file is dropped; a type-0 record that carries
        // data is kept.
        const bool isOpeningRecord = dataSize == 0 && resource.type == ResourceId{std::uint16_t{0}};
        if (!isOpeningRecord) {
            resources.push_back(std::move(resource));
        }
        // The next record starts at the aligned end: at offset 0 with a 32-byte header and 5 bytes
        // of data, 37 rounds up to 40.
        offset = alignToDword(offset + headerSize + dataSize);
    }
    return resources;
}

const Resource* findResource(const std::vector<Resource>& resources, std::uint16_t type,
                             std::uint16_t name) {
    const auto found = std::ranges::find_if(resources, [&](const Resource& resource) {
        return resource.type == ResourceId{type} && resource.name == ResourceId{name};
    });
    // With duplicates, the first match in file order wins.
    return found == resources.end() ? nullptr : &*found;
}

} // namespace orvelle::resources
