/*
 * Holds TKeyRuns, which is built from a picture and then draws it, to the result of the ordinary
 * keyed drawing. A seeded random sweep compares the two over many positions and clip boxes, both
 * starting from the same noise so that a stray write outside the drawn area shows up too. A second
 * test covers the runs that TListOfImages hands out per slot, which must not outlive a call to
 * Change.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "PictureSamples.h"
#include "engine/Drawing.h"
#include "engine/KeyRuns.h"
#include "engine/ListOfImages.h"
#include "support/FakeMessages.h"

namespace pomarelle {
namespace {

// Random pixels with the key colour in runs of every length, at both ends
// of rows, and pixels that match the key in one or two bytes only.
PicterPtr Keyed(int w, int h, std::uint32_t seed) {
    PicterPtr p = Noise(w, h, seed);
    p->KeyBlue = 200;
    p->KeyGreen = 10;
    p->KeyRed = 90;
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = p->Row(y);
        // The inner loop advances x, so a run that reaches the end of the row is cut there and the
        // next row starts a new one.
        for (int x = 0; x < w;) {
            const int length = 1 + int(rng() % 6);
            const bool key = rng() % 2 == 0;
            for (int i = 0; i < length && x < w; ++i, ++x) {
                if (key) {
                    row[3 * x] = 200;
                    row[3 * x + 1] = 10;
                    // About one key pixel in five gets red 91 instead of 90, so it matches the key
                    // in blue and green only and must still be drawn.
                    row[3 * x + 2] = rng() % 5 == 0 ? 91 : 90;
                }
            }
        }
    }
    return p;
}

TEST(TKeyRuns, DrawsWhatTheKeyedDrawingDrawsAnywhereInAnyBox) {
    std::mt19937 rng(5);
    // Positions where 32-bit sums overflow: INT_MAX - 2 plus a width of 40 no longer fits.
    const std::int32_t far[] = {INT_MIN, INT_MIN + 3, INT_MAX - 2, INT_MAX};
    for (int trial = 0; trial < 2000; ++trial) {
        const PicterPtr source = Keyed(1 + int(rng() % 40), 1 + int(rng() % 25), rng());
        const TKeyRuns runs(*source);
        const bool wild = trial % 10 == 0;
        const std::int32_t x = wild ? far[rng() % 4] : int(rng() % 100) - 45;
        const std::int32_t y = wild ? far[rng() % 4] : int(rng() % 50) - 22;
        const int left = int(rng() % 70) - 5;
        const int top = int(rng() % 36) - 5;
        // A quarter of the boxes have their right edge at 70, past the 61-pixel target, and an
        // extent of 0 gives an empty box.
        const PixelBox box{left, top, rng() % 4 == 0 ? 70 : left + int(rng() % 40),
                           top + int(rng() % 30)};
        PicterPtr expected = Noise(61, 27, 99);
        PicterPtr drawn = Noise(61, 27, 99);
        DrawPicterInBox(x, y, *source, dmKeyed, *expected, box);
        runs.Draw(x, y, *source, *drawn, box);
        ASSERT_TRUE(SamePixels(*expected, *drawn))
            << "at " << x << "," << y << " box " << box.Left << "," << box.Top << "-" << box.Right
            << "," << box.Bottom;
    }
}

TEST(TKeyRuns, AListForgetsAPicturesRunsWhenItMayChange) {
    testing::FakeMessages messages;
    TListOfImages list(messages);
    const std::int32_t slot = list.AddBlank(20, 6, 0x102030);
    const TKeyRuns* before = list.KeyRunsOf(slot);
    ASSERT_NE(before, nullptr);
    // Half of it made the key colour (black) through the list.
    TRGBPicter& picture = list.Change(slot);
    for (int y = 0; y < 6; ++y) {
        // 30 bytes are ten pixels, the left half of each 20-pixel row.
        std::fill(picture.Row(y), picture.Row(y) + 30, std::uint8_t(0));
    }
    PicterPtr expected = Noise(30, 10, 3);
    PicterPtr drawn = Noise(30, 10, 3);
    DrawPicter(2, 1, picture, dmKeyed, *expected);
    // The runs are asked for again, because those in before describe the picture as it was before
    // Change.
    list.KeyRunsOf(slot)->Draw(2, 1, picture, *drawn, PixelBox::Of(*drawn));
    EXPECT_TRUE(SamePixels(*expected, *drawn));
    EXPECT_EQ(list.KeyRunsOf(list.AddBlank(0, 0, 0)), nullptr) << "no pixels, no runs";
}

} // namespace
} // namespace pomarelle
