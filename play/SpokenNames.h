#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Desktop.h"

namespace pomarelle {

// The spoken names of fruits and parts in the run's language. English is
// built into the program. Another language's clip is a wave file in that
// language's sound folder, read the first time it is played and kept for
// the rest of the run, so that start-up reads none of them; a clip that the
// language lacks, or that is no readable wave file, is spoken in English.
class TSpokenNames {
public:
    explicit TSpokenNames(const IFileSystem& files) : files_(files) {}

    // The wave file to play for a sound resource name; none when even
    // English has no such sound.
    std::optional<std::span<const std::uint8_t>> Find(const std::string& name);

    // Where a language's clips lie below the data folders: "sounds/de".
    static std::string Folder(const std::string& language) { return "sounds/" + language; }

private:
    const IFileSystem& files_;
    // Each name looked up in the language, read or not found (empty).
    std::map<std::string, std::vector<std::uint8_t>> read_;
};

} // namespace pomarelle
