#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pomarelle {

// One named block of bytes built into the program.
struct DataResource {
    std::string_view Name;
    std::span<const std::uint8_t> Bytes;
};

// The table of resources linked into the program. A resource library made by
// the packer defines it; the program links the real one, tests their own.
std::span<const DataResource> DataResourceTable();

// Finds a resource by name without regard to case.
std::optional<std::span<const std::uint8_t>> FindDataResource(std::string_view name);

} // namespace pomarelle
