#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Messages.h"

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

enum class ReadOutcome {
    Ok,
    CantOpen, // missing, unreadable, not a regular file, or empty
    CantRead, // the file ended or failed before its size was read
};

// Reads a whole regular file into bytes.
ReadOutcome ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// Writes as WriteFileAtomically does and tells the user when it fails, in the
// words every saved picture uses: "Can't create the file" or "Can't write to
// file", captioned "Error".
void WriteFileOrReport(const std::string& path, std::span<const std::uint8_t> bytes,
                       IMessages& messages);

} // namespace pomarelle
