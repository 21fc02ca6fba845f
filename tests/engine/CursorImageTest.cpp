/*
 * Checks the decoding of stored cursors and their conversion to PAM text-header pictures. Cursor
 * builds raw input with a header of the given sizes and zeroed pixels; tests then vary the length
 * or fill in pixels of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/formats/CursorImage.h"

namespace pomarelle {
namespace {

// Width and height are two bytes each, low byte first: 300 becomes 44, 1. pixelBytes is
// independent of them, so a case can make the length contradict the sizes.
std::vector<std::uint8_t> Cursor(int width, int height, std::size_t pixelBytes) {
    std::vector<std::uint8_t> bytes{std::uint8_t(width), std::uint8_t(width >> 8),
                                    std::uint8_t(height), std::uint8_t(height >> 8)};
    bytes.resize(4 + pixelBytes, 0);
    return bytes;
}

TEST(CursorImage, DecodesOnlyWhenTheLengthMatchesTheSizes) {
    struct Case {
        std::vector<std::uint8_t> Bytes;
        bool Decodes;
    };
    // A zero side is refused even though its length fits. For 65535 x 65535 the pixel bytes needed
    // exceed 32 bits, so a product that wraps must not make the short input acceptable.
    const Case cases[] = {
        {Cursor(2, 3, 24), true},
        {Cursor(300, 1, 1200), true},
        {Cursor(2, 3, 23), false},
        {Cursor(2, 3, 25), false},
        {Cursor(0, 3, 0), false},
        {Cursor(2, 0, 0), false},
        {{32, 0, 32}, false},
        {{}, false},
        {Cursor(65535, 65535, 0), false},
    };
    for (const Case& c : cases) {
        const auto cursor = DecodeCursorImage(c.Bytes);
        EXPECT_EQ(cursor.has_value(), c.Decodes) << c.Bytes.size() << " bytes";
        if (cursor) {
            EXPECT_EQ(cursor->Pixels.size(), std::size_t(cursor->Width) * cursor->Height * 4);
        }
    }
}

TEST(CursorImage, PamUndoesThePremultiplication) {
    // Blue, green, red, alpha: clear, opaque orange, half-covered red.
    std::vector<std::uint8_t> bytes = Cursor(3, 1, 12);
    // The output order is red, green, blue, alpha. The half-covered red is 64 at alpha 128: 64 *
    // 255 / 128 is 127.5, expected as 128. Alpha 0 has to give zeros without a division.
    const std::uint8_t pixels[] = {0, 0, 0, 0, 0, 128, 255, 255, 0, 0, 64, 128};
    std::copy(std::begin(pixels), std::end(pixels), bytes.begin() + 4);
    const auto cursor = DecodeCursorImage(bytes);
    ASSERT_TRUE(cursor);
    const std::vector<std::uint8_t> pam = EncodeCursorPam(*cursor);
    const std::string header =
        "P7\nWIDTH 3\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    ASSERT_EQ(pam.size(), header.size() + 12);
    EXPECT_EQ(std::string(pam.begin(), pam.begin() + std::ptrdiff_t(header.size())), header);
    EXPECT_EQ(std::vector<std::uint8_t>(pam.begin() + std::ptrdiff_t(header.size()), pam.end()),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 255, 128, 0, 255, 128, 0, 0, 128}));
}

} // namespace
} // namespace pomarelle
