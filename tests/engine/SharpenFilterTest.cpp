/*
 * Checks SharpenPicter against a plain model that sums all 25 weights for each colour byte. Equal
 * noise pictures go through both and must come out the same; a flat picture then pins down exact
 * values and the untouched border two pixels wide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PictureSamples.h"
#include "engine/SharpenFilter.h"

namespace pomarelle {
namespace {

// The filter written out weight by weight, as a model.
void ReferenceSharpen(TRGBPicter& p) {
    static const int k[5][5] = {{1, -3, 1, -3, 1},
                                {-3, 1, 5, 1, -3},
                                {1, 5, 8, 5, 1},
                                {-3, 1, 5, 1, -3},
                                {1, -3, 1, -3, 1}};
    if (p.Width < 5 || p.Height < 5) {
        return;
    }
    // The sums read this copy because p is overwritten as the loop goes; otherwise later pixels
    // would take in neighbours already sharpened.
    const std::vector<std::uint8_t> copy = p.Pixels;
    for (int y = 2; y <= p.Height - 3; ++y) {
        for (int x = 2; x <= p.Width - 3; ++x) {
            for (int ch = 0; ch < 3; ++ch) {
                int sum = 0;
                for (int j = -2; j <= 2; ++j) {
                    for (int i = -2; i <= 2; ++i) {
                        sum +=
                            k[j + 2][i + 2] * copy[(std::size_t(y + j) * p.Width + x + i) * 3 + ch];
                    }
                }
                // The weights add up to 16, so a flat 200 sums to 3200 and gives 3200 / 16 - 10 =
                // 190. A negative sum is clamped to 0 below.
                int v = sum > 0 ? sum / 16 - 10 : sum;
                p.Row(y)[3 * x + ch] = std::uint8_t(std::clamp(v, 0, 255));
            }
        }
    }
}

TEST(SharpenPicter, MatchesTheWrittenOutFilter) {
    // Sizes from the smallest filtered to the whole play window.
    for (auto [w, h] :
         {std::pair{5, 5}, {6, 9}, {37, 11}, {848, 20}, {7, 199}, {40, 391}, {848, 713}}) {
        auto a = Noise(w, h, std::uint32_t(w * 31 + h));
        auto b = Noise(w, h, std::uint32_t(w * 31 + h));
        SharpenPicter(*a);
        ReferenceSharpen(*b);
        EXPECT_TRUE(SamePixels(*a, *b)) << w << "x" << h;
    }
}

TEST(SharpenPicter, FlatAreasLoseTenAndTheBorderStays) {
    auto p = NewPicter(20, 12, 0xC86405); // red 200, green 100, blue 5
    SharpenPicter(*p);
    // PicterPixel counts from 1, so (3, 3) and (18, 10) are the first and last filtered pixels.
    // Blue 5 would become -5 and is held at 0.
    EXPECT_EQ(PicterPixel(*p, 3, 3), 0xBE5A00u);
    EXPECT_EQ(PicterPixel(*p, 18, 10), 0xBE5A00u);
    for (auto [x, y] : {std::pair{1, 1}, {2, 6}, {19, 6}, {20, 12}, {10, 2}, {10, 11}}) {
        EXPECT_EQ(PicterPixel(*p, x, y), 0xC86405u) << x << "," << y;
    }
    for (auto [w, h] : {std::pair{4, 9}, {9, 4}}) {
        auto small = Noise(w, h, 1);
        auto same = Noise(w, h, 1);
        SharpenPicter(*small);
        EXPECT_TRUE(SamePixels(*small, *same));
    }
}

} // namespace
} // namespace pomarelle
