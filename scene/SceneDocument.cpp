/*
 * Turns the ten fruit lists into compressed bytes and back. Saving runs CaptureScene,
 * SerializeScene and a zlib deflate; loading runs DecodeScene, which inflates and hands the bytes
 * to ParseScene, and then RebuildFruits. Faults in the bytes come back in a TSceneDecodeResult,
 * while a picture index that does not fit the program's list is thrown by RebuildFruits. PutRecord
 * and GetRecord describe the same layout and must change together.
 */
#include "scene/SceneDocument.h"

#include <limits>

#include "engine/Numbers.h"
#include "engine/Zlib.h"

namespace pomarelle {

namespace {

constexpr std::size_t kCountBytes = 4;
constexpr int kDocumentLevel = 9;

// Shifts put the lowest byte first whatever the machine's byte order: 0x01020304 is written as 04
// 03 02 01.
void PutWord(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(value >> 16));
    out.push_back(std::uint8_t(value >> 24));
}

// The caller guarantees four readable bytes. Each is widened before the shift, so a high byte of
// 128 or more does not run into the sign bit of an int.
std::uint32_t GetWord(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::int32_t GetInt(const std::uint8_t* p) {
    return static_cast<std::int32_t>(GetWord(p));
}

// Fourteen words of four bytes make the 56 of kLayerRecordBytes, which ParseScene uses as its step
// from record to record.
void PutRecord(std::vector<std::uint8_t>& out, const TLayerRecord& r) {
    for (const std::int32_t v : {r.Image, r.Left, r.Top, r.Width, r.Height, r.Mode}) {
        PutWord(out, std::uint32_t(v));
    }
    PutWord(out, r.Flags);
    for (const std::int32_t v : {r.State, r.ImageDown, r.ImageUp, r.ImageHot, r.Id}) {
        PutWord(out, std::uint32_t(v));
    }
    PutWord(out, r.Next);
    PutWord(out, r.Prev);
}

TLayerRecord GetRecord(const std::uint8_t* p) {
    TLayerRecord r;
    r.Image = GetInt(p + 0);
    r.Left = GetInt(p + 4);
    r.Top = GetInt(p + 8);
    r.Width = GetInt(p + 12);
    r.Height = GetInt(p + 16);
    r.Mode = GetInt(p + 20);
    r.Flags = GetWord(p + 24);
    r.State = GetInt(p + 28);
    r.ImageDown = GetInt(p + 32);
    r.ImageUp = GetInt(p + 36);
    r.ImageHot = GetInt(p + 40);
    r.Id = GetInt(p + 44);
    r.Next = GetWord(p + 48);
    r.Prev = GetWord(p + 52);
    return r;
}

std::int32_t PictureIndex(const TLayerRecord& record, std::int32_t paletteBase) {
    // Added in 64 bits, so that a large Image cannot wrap around to an index that looks valid:
    // 2147483647 plus a base of 1 throws.
    const std::int64_t index = std::int64_t(record.Image) + paletteBase;
    if (index < std::numeric_limits<std::int32_t>::min() ||
        index > std::numeric_limits<std::int32_t>::max()) {
        throw PictureIndexError(record.Image);
    }
    return std::int32_t(index);
}

} // namespace

std::string TSceneDecodeResult::Describe() const {
    // Sections and records are stored from 0 but shown to people from 1.
    const std::string where = "section " + std::to_string(Fruit + 1);
    switch (Fault) {
    case SceneFault::None:
        return "an intact document of " + std::to_string(InflatedBytes) + " bytes";
    case SceneFault::StreamDamaged:
        return "not a readable zlib stream: " + ZlibText;
    case SceneFault::TooLarge:
        return "inflates beyond " + std::to_string(kMaxSceneBytes) + " bytes";
    case SceneFault::MissingCount:
        return "the data ends at byte " + std::to_string(Offset) + ", before the count of " + where;
    case SceneFault::CountBeyondData:
        return where + " declares " + std::to_string(StoredCounts[std::size_t(Fruit)]) +
               " records but only " + std::to_string(InflatedBytes - Offset) +
               " bytes follow at byte " + std::to_string(Offset);
    case SceneFault::PictureOutsidePalette:
        return where + ", record " + std::to_string(Record + 1) + " at byte " +
               std::to_string(Offset) + " shows a picture outside the palette";
    }
    return "unknown fault";
}

TSceneDocument CaptureScene(const TFruitLists& fruits, std::int32_t paletteBase) {
    TSceneDocument document;
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        const double scale = fruits[f]->Pictures().Scale;
        for (const TLayer* layer = fruits[f]->FirstLayer(); layer != nullptr;
             layer = TListOfLayers::NextLayer(layer)) {
            TLayerRecord record = RecordOf(*layer);
            // Unsigned subtraction wraps where a signed one could overflow. With a base of 20,
            // picture 23 becomes palette position 3.
            record.Image = std::int32_t(std::uint32_t(layer->Image) - std::uint32_t(paletteBase));
            // RebuildFruits divides by the scale of the list it fills, so a scene can be loaded at
            // another scale than it was saved at.
            record.Left = TruncMul(layer->Left, scale);
            record.Top = TruncMul(layer->Top, scale);
            // Serials mean nothing outside the running program.
            record.Next = 0;
            record.Prev = 0;
            document.Fruits[f].push_back(record);
        }
    }
    return document;
}

std::vector<std::uint8_t> SerializeScene(const TSceneDocument& document) {
    std::size_t records = 0;
    for (const auto& fruit : document.Fruits) {
        records += fruit.size();
    }
    std::vector<std::uint8_t> out;
    // The exact final size: three stickers take 40 bytes of counts and 168 of records, 208 in all.
    out.reserve(kFruitCount * kCountBytes + records * kLayerRecordBytes);
    for (const auto& fruit : document.Fruits) {
        PutWord(out, std::uint32_t(fruit.size()));
        for (const TLayerRecord& record : fruit) {
            PutRecord(out, record);
        }
    }
    return out;
}

std::vector<std::uint8_t> EncodeScene(const TSceneDocument& document) {
    return DeflateWhole(SerializeScene(document), kDocumentLevel);
}

TSceneDecodeResult ParseScene(std::span<const std::uint8_t> inflated, std::int32_t paletteCount) {
    TSceneDecodeResult result;
    result.InflatedBytes = inflated.size();
    std::size_t offset = 0;
    // Empties the document, so a caller never gets half a scene, but keeps the counts read so far.
    // Offset is where parsing stood when the fault was found.
    auto fail = [&](SceneFault fault, std::int32_t fruit, std::int64_t record) {
        result.Fault = fault;
        result.Fruit = fruit;
        result.Record = record;
        result.Offset = offset;
        result.Document = {};
        return result;
    };
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        // offset never passes the end of the data, so this subtraction cannot wrap.
        if (inflated.size() - offset < kCountBytes) {
            return fail(SceneFault::MissingCount, std::int32_t(f), -1);
        }
        const std::int32_t count = GetInt(inflated.data() + offset);
        result.StoredCounts[f] = count;
        offset += kCountBytes;
        // No records follow such a count; the next section's count comes directly after it.
        if (count <= 0) {
            continue;
        }
        // Dividing the bytes left avoids a product that could overflow, and bounds the reserve
        // below by the real data. With 200 bytes left three records fit, so a count of 4 fails.
        if (std::size_t(count) > (inflated.size() - offset) / kLayerRecordBytes) {
            return fail(SceneFault::CountBeyondData, std::int32_t(f), -1);
        }
        auto& records = result.Document.Fruits[f];
        records.reserve(std::size_t(count));
        for (std::int32_t i = 0; i < count; ++i) {
            const TLayerRecord record = GetRecord(inflated.data() + offset);
            if (record.Image < 0 || record.Image >= paletteCount) {
                return fail(SceneFault::PictureOutsidePalette, std::int32_t(f), i);
            }
            records.push_back(record);
            // Advanced only after the picture check, so a rejected record is reported at its first
            // byte.
            offset += kLayerRecordBytes;
        }
    }
    result.UnusedBytes = inflated.size() - offset;
    return result;
}

TSceneDecodeResult DecodeScene(std::span<const std::uint8_t> compressed,
                               std::int32_t paletteCount) {
    std::vector<std::uint8_t> inflated;
    try {
        inflated = InflateWhole(compressed, kMaxSceneBytes);
    } catch (const InflateLimitError&) {
        TSceneDecodeResult result;
        result.Fault = SceneFault::TooLarge;
        return result;
    } catch (const ZlibError& e) {
        TSceneDecodeResult result;
        result.Fault = SceneFault::StreamDamaged;
        result.ZlibText = e.what();
        return result;
    }
    return ParseScene(inflated, paletteCount);
}

void RebuildFruits(const TSceneDocument& document, const TFruitLists& fruits,
                   std::int32_t paletteBase) {
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        for (const TLayerRecord& record : document.Fruits[f]) {
            // Called only for its check; the picture is not used. Doing this for all ten lists
            // first keeps a bad index in the last one from leaving the others already replaced.
            fruits[f]->Pictures().Item(PictureIndex(record, paletteBase));
        }
    }
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        TListOfLayers& list = *fruits[f];
        const double scale = list.Pictures().Scale;
        list.Clear();
        // The old snapshots belong to the scene being replaced, and an undo must not bring it
        // back.
        list.ClearHistory();
        for (const TLayerRecord& record : document.Fruits[f]) {
            list.AddLayer(TruncDiv(record.Left, scale), TruncDiv(record.Top, scale),
                          PictureIndex(record, paletteBase), record.Mode, lfMovable);
        }
    }
}

} // namespace pomarelle
