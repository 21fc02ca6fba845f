#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/PackBgrx.h"

namespace pomarelle {
namespace {

// Rows of every width from 1 to 40 pixels, laid out with a gap after each
// row and nothing after the last pixel, so a load past the pixels shows
// under the address checker and a wrong step shows in the values.
TEST(PackBgrx, WidensEveryWidthAndReadsOnlyTheRowsPixels) {
    constexpr int kRows = 3;
    for (int width = 1; width <= 40; ++width) {
        const std::size_t stride = std::size_t(width) * 3 + 5;
        std::vector<std::uint8_t> pixels(stride * (kRows - 1) + std::size_t(width) * 3);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = std::uint8_t(i * 37 + 11);
        }
        for (const PackWay way : {PackWay::Plain, PackWay::Shuffled, PackWay::Wide}) {
            std::vector<std::uint32_t> out(std::size_t(width) * kRows + 1, 0xDEADBEEF);
            if (!PackBgrxThe(way, pixels.data(), stride, width, kRows, out.data())) {
                continue; // not on this processor
            }
            for (int y = 0; y < kRows; ++y) {
                for (int x = 0; x < width; ++x) {
                    const std::uint8_t* p =
                        pixels.data() + std::size_t(y) * stride + std::size_t(x) * 3;
                    const std::uint32_t expected =
                        std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
                    ASSERT_EQ(out[std::size_t(y) * width + x], expected)
                        << "way " << int(way) << " width " << width << " at " << x << ", " << y;
                }
            }
            EXPECT_EQ(out.back(), 0xDEADBEEF) << "width " << width << " wrote past its rows";
        }
    }
    // The program's own choice gives the same.
    std::vector<std::uint8_t> pixels(3 * 33);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = std::uint8_t(i);
    }
    std::vector<std::uint32_t> chosen(33), plain(33);
    PackBgrx(pixels.data(), pixels.size(), 33, 1, chosen.data());
    ASSERT_TRUE(PackBgrxThe(PackWay::Plain, pixels.data(), pixels.size(), 33, 1, plain.data()));
    EXPECT_EQ(chosen, plain);
}

} // namespace
} // namespace pomarelle
