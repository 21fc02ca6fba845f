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

// All the resources' bytes in one block when that block is read-only data
// mapped from the program's own file; empty when the table's bytes may lie
// anywhere else. The resource library defines it beside the table.
std::span<const std::uint8_t> DataResourceFileBlock();

// Finds a resource by name without regard to case.
std::optional<std::span<const std::uint8_t>> FindDataResource(std::string_view name);

// Tells the store that a reader is done with a resource's bytes. Where the
// bytes are mapped from the program's file, the whole pages among them are
// handed back to the system: a picture's stored pixels would otherwise stay
// in the process's memory beside the picture made from them, and the next
// read brings them back from the file cache. Bytes outside that block, and
// resources under 64 kB, are left as they are.
void ReleaseDataResourcePages(std::span<const std::uint8_t> bytes);

} // namespace pomarelle
