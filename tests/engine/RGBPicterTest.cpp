#include <gtest/gtest.h>

#include "PictureSamples.h"
#include "engine/Drawing.h"
#include "engine/RGBPicter.h"
#include "engine/Zlib.h"
#include "engine/formats/BmpFormat.h"
#include "support/FakeMessages.h"

namespace pomarelle {
namespace {

using testing::FakeMessages;

TEST(NewPicter, FillsWithTheColourOrLeavesBlack) {
    auto white = NewPicter(848, 713, 0xFFFFFF);
    ASSERT_TRUE(white);
    EXPECT_EQ(white->Pixels.size(), 848u * 713 * 3 + kPicterSpareBytes);
    EXPECT_EQ(PicterPixel(*white, 1, 1), 0xFFFFFFu);
    EXPECT_EQ(PicterPixel(*white, 848, 713), 0xFFFFFFu);
    EXPECT_TRUE(white->Name.empty());
    auto black = NewPicter(7, 3, 0);
    EXPECT_EQ(PicterPixel(*black, 4, 2), 0u);
    auto red = NewPicter(2, 2, 0xFF0000);
    EXPECT_EQ(red->Pixels[2], 0xFF); // memory order is blue, green, red
    EXPECT_EQ(red->Pixels[0], 0);
}

TEST(PicterPixel, IsZeroOutsideThePicture) {
    auto p = NewPicter(5, 4, 0x123456);
    for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {6, 1}, {1, 5}, {-3, 2}}) {
        EXPECT_EQ(PicterPixel(*p, x, y), 0u) << x << "," << y;
    }
    EXPECT_EQ(PicterPixel(*p, 5, 4), 0x123456u);
}

TEST(LoadPicter, AtScaleOneKeepsSizeAndEveryPixel) {
    FakeMessages messages;
    TRGBPicter p = Load("PAT37", 1.0, messages);
    ASSERT_EQ(p.Width, 37);
    ASSERT_EQ(p.Height, 5);
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 37; ++x) {
            const PackedColor c = PicterPixel(p, x, y);
            ASSERT_EQ(PatternX(c), x - 1);
            ASSERT_EQ(PatternY(c), y - 1) << "rows must come out top first";
        }
    }
    EXPECT_EQ(p.KeyRed, 0);
    EXPECT_EQ(p.KeyGreen, 0);
    EXPECT_EQ(p.KeyBlue, 0);
    EXPECT_TRUE(messages.Messages.empty());
}

TEST(LoadPicter, FindsTheNameInAnyCase) {
    FakeMessages messages;
    for (const char* name : {"abc11", "ABC11", "Abc11", "aBC11"}) {
        TRGBPicter p = Load(name, 1.0, messages);
        EXPECT_EQ(p.Width, 40) << name;
    }
    EXPECT_TRUE(messages.Messages.empty());
}

TEST(LoadPicter, ShrinksWithExtendedPrecision) {
    FakeMessages messages;
    // A 600-pixel-high screen: 345 x 470 becomes 270 x 369.
    TRGBPicter p = Load("PAT345", 713.0 / 560.0, messages);
    ASSERT_EQ(p.Width, 270);
    ASSERT_EQ(p.Height, 369);
    // The ratio 345 / 270 rounded to a double falls just short, and the exact
    // product 270 * ratio is just below 345: the last column samples 344.
    EXPECT_EQ(PatternX(PicterPixel(p, 270, 1)) + 1, 344);
    // The first column samples trunc(ratio) = column 1.
    EXPECT_EQ(PatternX(PicterPixel(p, 1, 1)) + 1, 1);
}

TEST(LoadPicter, TakesTheKeyBeforeShrinking) {
    FakeMessages messages;
    TRGBPicter p = Load("PAT345", 2.0, messages);
    // The shrunk top-left pixel samples source (2, 2), which is not black,
    // yet the key is the unscaled top-left pixel's colour.
    EXPECT_NE(PicterPixel(p, 1, 1), 0u);
    EXPECT_EQ(p.KeyRed + p.KeyGreen + p.KeyBlue, 0);
}

TEST(LoadPicter, KeyedSvgHasTheKeyOnlyOutsideTheFigure) {
    FakeMessages messages;
    TRGBPicter p = Load("KEYDOT", 1.0, messages);
    ASSERT_EQ(p.Width, 20);
    EXPECT_EQ(p.KeyRed, 42);
    EXPECT_EQ(p.KeyGreen, 255);
    EXPECT_EQ(p.KeyBlue, 0);
    // The dot is drawn in the key colour itself; the build nudges it.
    EXPECT_NE(PicterPixel(p, 10, 10), 0x2AFF00u);
    EXPECT_EQ(PicterPixel(p, 1, 1), 0x2AFF00u);
}

TEST(LoadPicter, MissingOrEmptyResourceLeavesAnEmptyUsablePicture) {
    for (const char* name : {"NOSUCHPICTURE", "EMPTY"}) {
        FakeMessages messages;
        TRGBPicter p = Load("PAT37", 1.0, messages);
        LoadPicterFromResource(p, name, 1.0, messages);
        EXPECT_EQ(p.Width, 0) << name;
        EXPECT_EQ(p.Height, 0);
        EXPECT_TRUE(p.Pixels.empty()) << "the old pixels must not stay";
        ASSERT_EQ(messages.Messages.size(), 1u);
        EXPECT_EQ(messages.Messages[0].Text, "Error loading image");
        EXPECT_EQ(messages.Messages[0].Caption, "Error");
        EXPECT_EQ(messages.Messages[0].Icon, MessageIcon::None);
        auto target = NewPicter(10, 10, 0xABCDEF);
        DrawPicter(0, 0, p, dmCopy, *target);
        EXPECT_EQ(PicterPixel(*target, 1, 1), 0xABCDEFu);
        EncodeBmp(p); // an empty picture still encodes
    }
}

TEST(LoadPicter, DamagedStreamThrowsZlibsErrorText) {
    FakeMessages messages;
    TRGBPicter p;
    try {
        LoadPicterFromResource(p, "GARBAGE", 1.0, messages);
        FAIL() << "no error";
    } catch (const ZlibError& e) {
        EXPECT_STREQ(e.what(), "data error");
    }
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(p.Width, 0);
}

TEST(ResizePicter, UpscalingRepeatsTheFirstColumnsAndRowsWithoutASeam) {
    FakeMessages messages;
    TRGBPicter p = Load("WHITE10", 1.0, messages);
    ResizePicter(p, 30, 30);
    // The ratio 10 / 30 rounds to a double just below 1/3, so columns and
    // rows 1 to 3 truncate to position 0, before the picture: they take the
    // first column and row, as a plain enlargement would.
    EXPECT_EQ(PicterPixel(p, 1, 1), 0xFFFFFFu);
    EXPECT_EQ(PicterPixel(p, 1, 5), 0xFFFFFFu);
    EXPECT_EQ(PicterPixel(p, 3, 5), 0xFFFFFFu);
    EXPECT_EQ(PicterPixel(p, 5, 3), 0xFFFFFFu);
    EXPECT_EQ(PicterPixel(p, 30, 30), 0xFFFFFFu);
}

} // namespace
} // namespace pomarelle
