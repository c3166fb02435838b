#pragma once

// Reader for compiled resource files (.res): a run of records, each a header naming the
// resource's type, name and language, followed by its data.
#include "little_endian.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace orvelle::resources {

// A resource type or name: a number, or a string.
using ResourceId = std::variant<std::uint16_t, std::string>;

struct Resource {
    ResourceId type;
    ResourceId name;
    std::uint16_t language = 0;
    std::vector<unsigned char> data;
};

// Every resource of the file in file order, without the empty record that opens it.
std::vector<Resource> readResourceFile(Bytes file);

// The resource of numeric type and name, or nullptr.
const Resource* findResource(const std::vector<Resource>& resources, std::uint16_t type,
                             std::uint16_t name);

} // namespace orvelle::resources
