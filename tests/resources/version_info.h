#pragma once

// Reader for the version-information resource: a tree of blocks, each with a key, an
// optional value and child blocks (VS_VERSIONINFO, StringFileInfo, string tables, ...).
#include "little_endian.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvelle::resources {

struct VersionBlock {
    std::string key;
    bool isText = false; // value holds UTF-16 text rather than binary data
    std::vector<unsigned char> value;
    std::vector<VersionBlock> children;

    // The value read as ASCII text, without its terminating NUL.
    std::string text() const;
    // The first child with this key, or nullptr.
    const VersionBlock* child(const std::string& childKey) const;
};

// The block tree of a version resource's data.
VersionBlock readVersionInfo(Bytes data);

} // namespace orvelle::resources
