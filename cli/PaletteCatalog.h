#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play/Stage.h"

namespace pomarelle::cli {

// What each palette position shows, as the stage lays the palette out: the
// part its template stands for and the picture it carries. Documents name
// sticker pictures by these positions.
class TPaletteCatalog {
public:
    struct Entry {
        std::string Part;    // "Eye", or empty when the template's id names no part
        std::string Picture; // the picture resource, "MOVING5"
    };

    explicit TPaletteCatalog(const TStage& stage);

    std::int32_t Count() const { return std::int32_t(entries_.size()); }
    // The entry at a 0-based position; a position outside the palette gives
    // an empty entry, so that a caller never reads past it.
    const Entry& At(std::int32_t position) const;

private:
    std::vector<Entry> entries_;
    Entry none_;
};

} // namespace pomarelle::cli
