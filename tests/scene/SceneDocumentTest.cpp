/*
 * Exercises the path from sticker lists to a compressed scene document and back. Layers go out
 * through CaptureScene and EncodeScene, and come in through DecodeScene, whose result is checked
 * with Ok() before its Document goes to RebuildFruits. Inflated, a document is ten sections, one
 * per fruit: a four-byte count, then that many 56-byte records. RawDocument builds those bytes by
 * hand, so decoding can be tested apart from encoding and with broken layouts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "SceneTestSupport.h"
#include "engine/Drawing.h"
#include "engine/Zlib.h"
#include "scene/SceneDocument.h"

namespace pomarelle {
namespace {

using testing::FruitShelf;
using testing::PictureShelf;

// Documents number pictures from the start of the palette, so shelf picture 5 is stored as 5 - 3 =
// 2 and rebuilding adds the base again. Valid stored numbers here are 0 to 4.
constexpr std::int32_t kPaletteBase = 3;
constexpr std::int32_t kPaletteCount = 5; // pictures 3 to 7 of the shelf

// Copies the bytes instead of casting the pointer, so alignment does not matter. The caller must
// make sure that offset + 4 lies within the bytes.
std::int32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::int32_t v;
    std::memcpy(&v, bytes.data() + offset, 4); // the test runs on little-endian machines
    return v;
}

// Inflated document bytes written by hand, one word at a time.
struct RawDocument {
    // Appends the low byte first, whatever the machine: 12345 (0x3039) becomes 39 30 00 00. The
    // cast to unsigned makes the shift of a negative value well defined, so -1 gives four FF
    // bytes.
    RawDocument& Word(std::int32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
        }
        return *this;
    }
    // A record is 14 words, or 56 bytes: the three given ones and eleven more. Word 5, at byte 20,
    // is the drawing mode. Width, height and flags stay zero, so a test can tell whether
    // rebuilding takes them from elsewhere.
    RawDocument& Record(std::int32_t image, std::int32_t left = 0, std::int32_t top = 0) {
        Word(image).Word(left).Word(top);
        for (int i = 3; i < 14; ++i) {
            Word(i == 5 ? dmKeyed : 0);
        }
        return *this;
    }
    // A zero count is a complete section, since no records follow it. Tests use this to fill a
    // document up to ten sections.
    RawDocument& EmptySections(int n) {
        for (int i = 0; i < n; ++i) {
            Word(0);
        }
        return *this;
    }
    std::vector<std::uint8_t> Compressed() const { return DeflateWhole(bytes, 9); }
    std::vector<std::uint8_t> bytes;
};

// With no records only the counts remain: 10 x 4 = 40 zero bytes.
TEST(SceneDocument, NoStickersIsTenZeroCounts) {
    PictureShelf shelf;
    FruitShelf fruits(shelf.pictures);
    const auto stream = EncodeScene(CaptureScene(fruits.lists, kPaletteBase));
    EXPECT_EQ(stream[0], 0x78) << "a zlib header";
    EXPECT_EQ(InflateWhole(stream), std::vector<std::uint8_t>(40, 0));
}

TEST(SceneDocument, ARecordHoldsPalettePositionDesignUnitsAndNoLinks) {
    // At a scale of 1.25 screen and design positions differ, so a capture that forgot to convert
    // would fail below.
    PictureShelf shelf(8, 1.25);
    FruitShelf fruits(shelf.pictures);
    fruits[1].AddLayer(1, 1, kPaletteBase, dmKeyed, lfMovable);
    TLayer* s = fruits[1].AddLayer(101, -9, kPaletteBase + 2, dmKeyed, lfMovable);
    s->State = 7; // a field no sticker sets, carried as it is
    const auto raw = InflateWhole(EncodeScene(CaptureScene(fruits.lists, kPaletteBase)));
    ASSERT_EQ(raw.size(), 40u + 2 * 56u);
    EXPECT_EQ(WordAt(raw, 0), 0);
    EXPECT_EQ(WordAt(raw, 4), 2);
    // Skips the counts of fruits 0 and 1 (8 bytes) and the record of the lower sticker (56), as
    // records run from the bottom up.
    const std::size_t r = 8 + 56; // the second, upper sticker
    EXPECT_EQ(WordAt(raw, r + 0), 2) << "third palette picture";
    EXPECT_EQ(WordAt(raw, r + 4), 126) << "101 x 1.25 truncated";
    // -9 x 1.25 is -11.25. Rounding down would give -12, so the negative value tells truncation
    // from floor.
    EXPECT_EQ(WordAt(raw, r + 8), -11) << "-9 x 1.25 truncated toward zero";
    EXPECT_EQ(WordAt(raw, r + 12), 15) << "picture 5 is 15 x 25";
    EXPECT_EQ(WordAt(raw, r + 16), 25);
    EXPECT_EQ(WordAt(raw, r + 20), dmKeyed);
    EXPECT_EQ(WordAt(raw, r + 24), lfMovable);
    EXPECT_EQ(WordAt(raw, r + 28), 7);
    EXPECT_EQ(WordAt(raw, r + 48), 0) << "no pointer bits, no serials";
    EXPECT_EQ(WordAt(raw, r + 52), 0);
    EXPECT_EQ(WordAt(raw, 8 + 48), 0);
    EXPECT_EQ(WordAt(raw, 8 + 52), 0);
    EXPECT_EQ(s->Left, 101) << "the layers are left as they are";
}

TEST(SceneDocument, PositionsGoThroughDesignUnits) {
    PictureShelf writer(8, 1.25);
    FruitShelf written(writer.pictures);
    written[0].AddLayer(101, 40, kPaletteBase, dmKeyed, lfMovable);
    const auto stream = EncodeScene(CaptureScene(written.lists, kPaletteBase));

    struct Case {
        double scale;
        std::int32_t left, top;
    };
    // The stored position is 126, 50. At scale 1.0 it is used as it is; at 1.25, 126 / 1.25 =
    // 100.8 is cut to 100. A sticker at 101 therefore comes back one pixel to the left even at the
    // scale it was saved with.
    for (const Case c : {Case{1.0, 126, 50}, Case{1.25, 100, 40}}) {
        PictureShelf reader(8, c.scale);
        FruitShelf read(reader.pictures);
        const TSceneDecodeResult decoded = DecodeScene(stream, kPaletteCount);
        ASSERT_TRUE(decoded.Ok()) << decoded.Describe();
        RebuildFruits(decoded.Document, read.lists, kPaletteBase);
        ASSERT_EQ(read[0].Count(), 1);
        EXPECT_EQ(read[0].TopLayer()->Left, c.left) << c.scale;
        EXPECT_EQ(read[0].TopLayer()->Top, c.top) << c.scale;
    }
}

TEST(SceneDocument, RebuildingGivesMovableStickersInOrderAndClearsEveryHistory) {
    PictureShelf shelf;
    FruitShelf fruits(shelf.pictures);
    // Each list gets a layer and an undo step first, so that the checks at the end prove these
    // were removed and not just absent from the start.
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        fruits[f].BeginChange();
        fruits[f].AddLayer(0, 0, 0, dmCopy, lfStatic);
        fruits[f].EndChange(true);
        ASSERT_TRUE(fruits[f].CanUndo());
    }
    const auto stream = RawDocument()
                            .Word(2)
                            .Record(4, 10, 11)
                            .Record(0, 20, 21)
                            .Word(-1) // no stickers
                            .EmptySections(8)
                            .Compressed();
    const TSceneDecodeResult decoded = DecodeScene(stream, kPaletteCount);
    ASSERT_TRUE(decoded.Ok()) << decoded.Describe();
    // A negative count is read as an empty section, but the value found in the document is still
    // reported.
    EXPECT_EQ(decoded.StoredCounts[1], -1);
    RebuildFruits(decoded.Document, fruits.lists, kPaletteBase);

    const TLayer* bottom = fruits[0].BottomLayer();
    const TLayer* top = fruits[0].TopLayer();
    ASSERT_EQ(fruits[0].Count(), 2);
    EXPECT_EQ(bottom->Image, kPaletteBase + 4);
    EXPECT_EQ(bottom->Left, 10);
    // Picture 3 + 4 = 7 is 10 + 7 = 17 wide, while the record's own width is 0.
    EXPECT_EQ(bottom->Width, 10 + kPaletteBase + 4) << "the size comes from the picture";
    EXPECT_EQ(top->Image, kPaletteBase);
    EXPECT_EQ(top->Flags, std::uint32_t(lfMovable));
    EXPECT_EQ(top->Mode, dmKeyed);
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        EXPECT_FALSE(fruits[f].CanUndo()) << f;
        EXPECT_FALSE(fruits[f].CanRedo()) << f;
        if (f > 0) {
            EXPECT_EQ(fruits[f].Count(), 0) << f;
        }
    }
}

TEST(SceneDocument, FlagsAndSizesInTheDocumentAreIgnored) {
    PictureShelf shelf;
    FruitShelf fruits(shelf.pictures);
    RawDocument raw;
    raw.Word(1).Record(1);
    // The 4 skips the count of the first section. Stored picture 1 is shelf picture 4, which is 14
    // wide, so neither 77 nor the 0xFF flags may show up in the layer.
    raw.bytes[4 + 12] = 77;   // Width
    raw.bytes[4 + 24] = 0xFF; // Flags
    raw.EmptySections(9);
    const TSceneDecodeResult decoded = DecodeScene(raw.Compressed(), kPaletteCount);
    ASSERT_TRUE(decoded.Ok());
    RebuildFruits(decoded.Document, fruits.lists, kPaletteBase);
    EXPECT_EQ(fruits[0].TopLayer()->Width, 14);
    EXPECT_EQ(fruits[0].TopLayer()->Flags, std::uint32_t(lfMovable));
}

TEST(SceneDocument, BytesAfterTheTenSectionsOrAfterTheStreamAreIgnored) {
    RawDocument raw;
    raw.EmptySections(10).Word(12345);
    auto stream = raw.Compressed();
    stream.insert(stream.end(), {1, 2, 3, 4, 5});
    const TSceneDecodeResult decoded = DecodeScene(stream, kPaletteCount);
    EXPECT_TRUE(decoded.Ok());
    // Only the extra word inside the inflated data is counted; the five bytes after the end of the
    // zlib stream are not.
    EXPECT_EQ(decoded.UnusedBytes, 4u);
}

// Shortens the inflated bytes before they are compressed, so the zlib stream stays valid and only
// the layout is damaged. It works on a copy, and the number of bytes to cut must not exceed the
// size.
RawDocument Cut(RawDocument raw, std::size_t bytes) {
    raw.bytes.resize(raw.bytes.size() - bytes);
    return raw;
}

// The expected record is -1 when the fault lies in a section's count; only a bad picture number
// points at a record.
struct FaultCase {
    const char* name;
    RawDocument raw;
    SceneFault fault;
    std::int32_t fruit;
    std::int64_t record;
};

TEST(SceneDocument, DamagedLayoutsAreRefusedWithWhatAndWhere) {
    const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // "Two declared, one there" leaves 56 + 36 = 92 bytes where 112 are needed, so the later
    // counts must not pass for a record. With the huge count, kMax x 56 would wrap to -56 in 32
    // bits and look small enough, so the size check has to survive that.
    const FaultCase cases[] = {
        {"nothing", RawDocument(), SceneFault::MissingCount, 0, -1},
        {"nine counts", RawDocument().EmptySections(9), SceneFault::MissingCount, 9, -1},
        {"a count cut short", Cut(RawDocument().EmptySections(10), 1), SceneFault::MissingCount, 9,
         -1},
        {"two declared, one there", RawDocument().Word(2).Record(0).EmptySections(9),
         SceneFault::CountBeyondData, 0, -1},
        {"a huge count", RawDocument().EmptySections(3).Word(kMax).Record(0),
         SceneFault::CountBeyondData, 3, -1},
        {"a record cut short", Cut(RawDocument().EmptySections(9).Word(1).Record(0), 1),
         SceneFault::CountBeyondData, 9, -1},
        {"picture -1", RawDocument().Word(1).Record(-1).EmptySections(9),
         SceneFault::PictureOutsidePalette, 0, 0},
        {"picture past the palette",
         RawDocument().EmptySections(4).Word(2).Record(0).Record(kPaletteCount).EmptySections(5),
         SceneFault::PictureOutsidePalette, 4, 1},
        {"picture far past", RawDocument().Word(1).Record(kMax).EmptySections(9),
         SceneFault::PictureOutsidePalette, 0, 0},
    };
    for (const FaultCase& c : cases) {
        const TSceneDecodeResult r = DecodeScene(c.raw.Compressed(), kPaletteCount);
        EXPECT_EQ(r.Fault, c.fault) << c.name;
        EXPECT_EQ(r.Fruit, c.fruit) << c.name;
        EXPECT_EQ(r.Record, c.record) << c.name;
        EXPECT_FALSE(r.Describe().empty());
        for (const auto& fruit : r.Document.Fruits) {
            EXPECT_TRUE(fruit.empty()) << c.name << ": nothing half-read is handed on";
        }
    }
}

TEST(SceneDocument, StreamsThatZlibRejectsCarryItsText) {
    // The first two bytes already fail zlib's header check, hence a data error.
    const std::vector<std::uint8_t> random = {0x13, 0x57, 0x9b, 0xdf, 0x24, 0x68, 0xac, 0xe0};
    TSceneDecodeResult r = DecodeScene(random, kPaletteCount);
    EXPECT_EQ(r.Fault, SceneFault::StreamDamaged);
    EXPECT_EQ(r.ZlibText, "data error");

    auto cut = RawDocument().Word(1).Record(0).EmptySections(9).Compressed();
    // A zlib stream ends in a four-byte checksum. Losing three of those bytes makes zlib run out
    // of input, which it reports as a buffer error instead of a data error.
    cut.resize(cut.size() - 3);
    r = DecodeScene(cut, kPaletteCount);
    EXPECT_EQ(r.Fault, SceneFault::StreamDamaged);
    EXPECT_EQ(r.ZlibText, "buffer error");
}

TEST(SceneDocument, ADocumentInflatingBeyondTheCapIsRefused) {
    // These zeros shrink to a small stream and begin with ten valid counts, so only the inflated
    // size can be the reason for refusal.
    const std::vector<std::uint8_t> zeros(kMaxSceneBytes + 1, 0);
    EXPECT_EQ(DecodeScene(DeflateWhole(zeros, 9), kPaletteCount).Fault, SceneFault::TooLarge);
    // Just under the cap is a document (ten zero counts and trailing bytes).
    const std::vector<std::uint8_t> under(kMaxSceneBytes - 1, 0);
    EXPECT_TRUE(DecodeScene(DeflateWhole(under, 9), kPaletteCount).Ok());
}

TEST(SceneDocument, RebuildingAPaletteBeyondThePictureListChangesNothing) {
    PictureShelf shelf;
    FruitShelf fruits(shelf.pictures);
    fruits[9].AddLayer(1, 2, 0, dmKeyed, lfMovable);
    fruits[9].BeginChange();
    fruits[9].EndChange(false);
    // Kept to compare by address later: an equal but newly made layer would not pass.
    TLayer* kept = fruits[9].TopLayer();
    // The palette is said to be larger than the picture list really is.
    const auto stream =
        RawDocument().Word(1).Record(0).EmptySections(8).Word(1).Record(40).Compressed();
    // A palette of 100 lets picture 40 through decoding, so it is left to RebuildFruits to find
    // that 3 + 40 = 43 is beyond the shelf's eight pictures.
    const TSceneDecodeResult decoded = DecodeScene(stream, 100);
    ASSERT_TRUE(decoded.Ok());
    EXPECT_THROW(RebuildFruits(decoded.Document, fruits.lists, kPaletteBase), PictureIndexError);
    // The record for fruit 0 is valid and the bad one belongs to fruit 9. An empty fruit 0 shows
    // that the pictures are checked before the first list is touched.
    EXPECT_EQ(fruits[0].Count(), 0);
    EXPECT_EQ(fruits[9].TopLayer(), kept);
    EXPECT_TRUE(fruits[9].CanUndo());
    // A base that would overflow the index is caught the same way.
    EXPECT_THROW(
        RebuildFruits(decoded.Document, fruits.lists, std::numeric_limits<std::int32_t>::max()),
        PictureIndexError);
}

// No layer list takes part, so no scale or truncation applies and even positions of 1 << 30 must
// survive exactly. The decoded documents are compared, not the compressed bytes.
TEST(SceneDocument, EncodingWhatWasDecodedGivesTheSameDocument) {
    const auto stream = RawDocument()
                            .EmptySections(2)
                            .Word(3)
                            .Record(0, -5, 7)
                            .Record(4, 1 << 30, -(1 << 30))
                            .Record(2)
                            .EmptySections(7)
                            .Compressed();
    const TSceneDecodeResult first = DecodeScene(stream, kPaletteCount);
    ASSERT_TRUE(first.Ok());
    const TSceneDecodeResult second = DecodeScene(EncodeScene(first.Document), kPaletteCount);
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(second.Document, first.Document);
}

} // namespace
} // namespace pomarelle
