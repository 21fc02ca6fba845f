#include "cli/PaletteCatalog.h"

#include <algorithm>

#include "cli/PlayNames.h"

namespace pomarelle::cli {

TPaletteCatalog::TPaletteCatalog(const TStage& stage) {
    const std::int32_t base = stage.PaletteBase();
    entries_.resize(std::size_t(std::max(stage.PaletteCount(), 0)));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].Picture = stage.Pictures().Item(base + std::int32_t(i)).Name;
    }
    // Templates keep their own picture as a sticker copies it, so a template
    // tells which part a palette position belongs to.
    for (const TLayer* l = stage.PaletteLayers().FirstLayer(); l; l = TListOfLayers::NextLayer(l)) {
        const std::int32_t position = l->Image - base;
        if (position >= 0 && position < Count()) {
            entries_[std::size_t(position)].Part = std::string(PartName(l->Id));
        }
    }
}

const TPaletteCatalog::Entry& TPaletteCatalog::At(std::int32_t position) const {
    if (position < 0 || position >= Count()) {
        return none_;
    }
    return entries_[std::size_t(position)];
}

} // namespace pomarelle::cli
