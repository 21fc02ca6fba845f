#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/DataResources.h"
#include "engine/Drawing.h"
#include "engine/ListOfImages.h"
#include "engine/Numbers.h"
#include "engine/StreamedPicter.h"
#include "engine/Zlib.h"
#include "engine/formats/BmpFormat.h"
#include "engine/formats/BmpRowStream.h"
#include "support/FakeMessages.h"

namespace pomarelle {
namespace {

// A destination whose every byte differs from its neighbours, so that a
// pixel drawn in the wrong place or left out shows.
PicterPtr Ground() {
    PicterPtr ground = NewPicter(300, 220, 0);
    for (std::size_t i = 0; i < ground->Pixels.size(); ++i) {
        ground->Pixels[i] = std::uint8_t(i * 7 + i / 901);
    }
    return ground;
}

constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

TEST(StreamedPicter, DrawsExactlyWhatTheLoadedPictureDraws) {
    struct Case {
        const char* Name;
        double Scale;
        std::int32_t X, Y;
        std::int32_t Mode;
    };
    const Case cases[] = {
        {"PAT345", 1.0, 0, 0, dmCopy}, // larger than the destination: clipped right and below
        {"PAT345", 345.0 / 270.0, -7, -3, dmCopy}, // the sampling of column 344
        {"PAT345", 1.6, 40, 25, dmCopy},
        {"PAT345", 3.0, 200, 150, dmXor},
        {"KEYDOT", 1.0, 10, 12, dmKeyed},
        {"KEYDOT", 1.3, -5, 210, dmKeyed}, // mostly below the destination
        {"PAT37", 1.0, 290, 0, dmBlend},
        {"ABC11", 2.5, 0, 0, dmCopy},
        // Places at the ends of the 32-bit range, where row positions overflow.
        {"KEYDOT", 1.0, 3, kMaxInt, dmKeyed},
        {"KEYDOT", 1.0, kMinInt, kMinInt, dmKeyed},
        {"PAT37", 1.0, kMaxInt, 4, dmCopy},
        {"PAT37", 1.3, 4, kMinInt + 1, dmOr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " at scale " + std::to_string(c.Scale));
        testing::FakeMessages messages;
        TRGBPicter loaded;
        TRGBPicter streamed;
        LoadPicterFromResource(loaded, c.Name, c.Scale, messages);
        LoadStreamedPicterFromResource(streamed, c.Name, c.Scale, messages);
        EXPECT_TRUE(messages.Messages.empty());
        ASSERT_GT(loaded.Width, 0);
        EXPECT_TRUE(streamed.Pixels.empty()) << "no pixels are held";
        EXPECT_EQ(streamed.Width, loaded.Width);
        EXPECT_EQ(streamed.Height, loaded.Height);
        EXPECT_EQ((std::array{streamed.KeyRed, streamed.KeyGreen, streamed.KeyBlue}),
                  (std::array{loaded.KeyRed, loaded.KeyGreen, loaded.KeyBlue}));

        PicterPtr expected = Ground();
        PicterPtr actual = Ground();
        DrawPicter(c.X, c.Y, loaded, c.Mode, *expected);
        DrawPicter(c.X, c.Y, streamed, c.Mode, *actual);
        EXPECT_TRUE(expected->Pixels == actual->Pixels);
    }
}

TEST(StreamedPicter, FailsAsTheLoaderFails) {
    testing::FakeMessages messages;
    TRGBPicter picture;
    for (const char* name : {"MISSING", "EMPTY"}) {
        LoadStreamedPicterFromResource(picture, name, 1.0, messages);
        EXPECT_EQ(picture.Width, 0) << name;
        EXPECT_TRUE(picture.StreamedFrom.empty()) << name;
    }
    ASSERT_EQ(messages.Messages.size(), 2u);
    EXPECT_EQ(messages.Messages[0].Text, "Error loading image");
    EXPECT_THROW(LoadStreamedPicterFromResource(picture, "GARBAGE", 1.0, messages), ZlibError);

    // Smaller than the scale: nothing is left, as with the loaded picture.
    LoadStreamedPicterFromResource(picture, "PAT37", 6.0, messages);
    EXPECT_EQ(picture.Width, 0);
    PicterPtr ground = Ground();
    const auto before = ground->Pixels;
    DrawPicter(0, 0, picture, dmCopy, *ground);
    EXPECT_TRUE(ground->Pixels == before);
}

// A picture stored in plain blocks is read from them directly; compressed,
// through zlib. Both give the same rows, skip the same rows and fail alike
// when cut short, also inside a block's header or data.
TEST(BmpRowStream, StoredAndCompressedStreamsReadAlike) {
    PicterPtr picture = NewPicter(301, 250, 0); // 904 bytes a row, 226 kB in all
    for (std::size_t i = 0; i < picture->Pixels.size(); ++i) {
        picture->Pixels[i] = std::uint8_t(i * 13 + i / 997);
    }
    const std::vector<std::uint8_t> bmp = EncodeBmp(*picture);
    const std::vector<std::uint8_t> stored = DeflateWhole(bmp, 0);
    const std::vector<std::uint8_t> packed = DeflateWhole(bmp, 9);
    ASSERT_GT(stored.size(), bmp.size()); // several blocks of at most 64 kB

    const auto rowsOf = [](std::span<const std::uint8_t> stream, std::int32_t skipped) {
        BmpRowStream rows(stream);
        std::vector<std::uint8_t> all;
        std::vector<std::uint8_t> row(rows.RowBytes());
        rows.SkipRows(skipped);
        for (std::int32_t y = skipped; y < rows.Height(); ++y) {
            rows.ReadRow(row.data());
            all.insert(all.end(), row.begin(), row.end());
        }
        return all;
    };
    for (const std::int32_t skipped : {0, 1, 73, 249}) {
        EXPECT_EQ(rowsOf(stored, skipped), rowsOf(packed, skipped)) << skipped;
    }
    EXPECT_EQ(rowsOf(stored, 0).size(), 904u * 250);

    for (const std::size_t cut : {std::size_t(3), std::size_t(7), stored.size() / 3,
                                  std::size_t(2 + 5 + 65535 + 2), stored.size() - 6}) {
        const std::span<const std::uint8_t> shorter(stored.data(), cut);
        EXPECT_THROW(
            {
                BmpRowStream rows(shorter);
                if (!rows.Valid()) {
                    throw ZlibError("no header");
                }
                rows.SkipRows(rows.Height());
            },
            ZlibError)
            << cut;
    }
}

TEST(StreamedPicter, AStreamCutShortThrowsInsteadOfDrawingPastIt) {
    const auto whole = *FindDataResource("PAT345");
    BmpRowStream header(whole);
    ASSERT_TRUE(header.Valid());
    EXPECT_EQ(header.Width(), 345);
    EXPECT_EQ(header.Height(), 470);
    EXPECT_EQ(header.RowBytes(), 1036u);

    BmpRowStream cut(whole.first(whole.size() / 2));
    ASSERT_TRUE(cut.Valid());
    std::vector<std::uint8_t> row(cut.RowBytes());
    EXPECT_THROW(
        {
            for (int y = 0; y < cut.Height(); ++y) {
                cut.ReadRow(row.data());
            }
        },
        ZlibError);
}

TEST(StreamedPicter, AListHandsOutStreamedSlots) {
    testing::FakeMessages messages;
    TListOfImages list(messages);
    list.Scale = 1.6;
    list.LoadImage("WHITE10");
    EXPECT_EQ(list.LoadStreamedImage("pat345"), 1);
    EXPECT_EQ(list.Item(1).Width, TruncDiv(345, 1.6));
    EXPECT_TRUE(list.Item(1).Pixels.empty());
    EXPECT_FALSE(TListOfImages::IsOpaqueAt(list.Item(1), 3, 3)) << "no pixel is ever read";
    // Into a slot of its own, as a loaded picture is reloaded in place.
    EXPECT_EQ(list.LoadStreamedImage(&list.Change(0), "KEYDOT"), 1);
    EXPECT_EQ(list.Item(0).StreamedFrom, "KEYDOT");
    EXPECT_TRUE(list.Item(0).Pixels.empty());
    EXPECT_EQ(list.LoadStreamedImage(""), -1);
    EXPECT_EQ(list.Count(), 2);
}

} // namespace
} // namespace pomarelle
