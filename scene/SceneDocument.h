#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "scene/LayerRecord.h"
#include "scene/ListOfLayers.h"

namespace pomarelle {

inline constexpr std::size_t kFruitCount = 10;
// A document never inflates beyond this: tens of stickers take a few
// kilobytes, so anything near it is damage or malice, not a scene.
inline constexpr std::size_t kMaxSceneBytes = std::size_t(16) << 20;

// The ten fruit lists of the play window, in the order of the fruit ids.
using TFruitLists = std::array<TListOfLayers*, kFruitCount>;

// The stickers of every fruit as a document stores them: bottom layer first,
// pictures as positions in the palette, positions in design units.
struct TSceneDocument {
    std::array<std::vector<TLayerRecord>, kFruitCount> Fruits;

    bool operator==(const TSceneDocument&) const = default;
};

// What is wrong with a document that cannot be read.
enum class SceneFault {
    None,
    StreamDamaged,         // zlib rejected the stream; ZlibText holds its text
    TooLarge,              // inflates beyond kMaxSceneBytes
    MissingCount,          // the data ends where a section's count should be
    CountBeyondData,       // a section holds more records than the data that follows
    PictureOutsidePalette, // a record's picture is no palette position
};

struct TSceneDecodeResult {
    SceneFault Fault = SceneFault::None;
    std::string ZlibText;     // for StreamDamaged
    std::int32_t Fruit = -1;  // 0-based section of the fault
    std::int64_t Record = -1; // 0-based record of the fault within its section
    std::size_t Offset = 0;   // byte offset of the fault in the inflated data
    std::size_t InflatedBytes = 0;
    std::size_t UnusedBytes = 0;                          // after the tenth section, ignored
    std::array<std::int32_t, kFruitCount> StoredCounts{}; // as written, negative ones included
    TSceneDocument Document;                              // complete only when Ok()

    bool Ok() const { return Fault == SceneFault::None; }
    // One line for a person: what is wrong and where.
    std::string Describe() const;
};

// The document of the ten lists: Image minus paletteBase, Left and Top times
// the Scale of the lists' picture list, the links zero. The lists stay as they are.
TSceneDocument CaptureScene(const TFruitLists& fruits, std::int32_t paletteBase);

// The inflated bytes: per fruit a count and its 56-byte records, little-endian.
std::vector<std::uint8_t> SerializeScene(const TSceneDocument& document);
// The file's bytes: the serialized document as one zlib stream at level 9.
std::vector<std::uint8_t> EncodeScene(const TSceneDocument& document);

// Checks inflated bytes against the layout and the palette; never reads past
// the data. A negative count stands for a fruit without stickers.
TSceneDecodeResult ParseScene(std::span<const std::uint8_t> inflated, std::int32_t paletteCount);
// Inflates (at most kMaxSceneBytes) and parses a file's bytes.
TSceneDecodeResult DecodeScene(std::span<const std::uint8_t> compressed, std::int32_t paletteCount);

// Replaces every fruit's layers by the document's stickers and clears its
// history. Every picture index is checked before any list is touched: one
// outside the picture list throws PictureIndexError and changes nothing.
void RebuildFruits(const TSceneDocument& document, const TFruitLists& fruits,
                   std::int32_t paletteBase);

} // namespace pomarelle
