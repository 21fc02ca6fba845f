#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace pomarelle {

enum class WriteResult {
    Ok,
    CantCreate, // the file could not be created (missing or read-only folder, a folder in the way)
    CantWrite,  // fewer bytes reached the disk than were given (a full file system)
};

// Writes the bytes to a temporary file in the target's folder and renames it
// over the target only once every byte is on disk. Whatever fails, an existing
// file of that name keeps its old content, and no temporary file is left.
WriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace pomarelle
