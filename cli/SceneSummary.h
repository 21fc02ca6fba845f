#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/PaletteCatalog.h"
#include "scene/SceneDocument.h"

namespace pomarelle::cli {

// One sticker as a person reads it.
struct TStickerSummary {
    std::string Part;     // the part of its palette template
    std::int32_t Palette; // 0-based palette position, as stored
    std::string Picture;  // the picture resource it shows
    std::int32_t X, Y;    // design units, as stored
    std::int32_t Mode;    // drawing mode, as stored
};

struct TFruitSummary {
    std::int32_t Id;
    std::string Name;
    std::vector<TStickerSummary> Stickers; // bottom first
};

// Every fruit of a document, in fruit id order, named through the palette.
std::vector<TFruitSummary> SummarizeScene(const TSceneDocument& document,
                                          const TPaletteCatalog& palette);

// A readable listing: one heading per fruit, one line per sticker.
void WriteSummaryText(const std::vector<TFruitSummary>& fruits, std::ostream& out);
// The same as one JSON object. Keys and their order never change, so scripts
// may compare the output of two runs as text.
void WriteSummaryJson(const std::vector<TFruitSummary>& fruits, std::ostream& out);

} // namespace pomarelle::cli
