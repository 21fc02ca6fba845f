#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pomarelle {

// The pointer picture as it is built in: a width and a height (two
// little-endian 16-bit numbers), then premultiplied 32-bit pixels, rows top
// first, blue, green, red and alpha in memory. Kept raw so that showing it
// needs no image decoder.
struct CursorImage {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::span<const std::uint8_t> Pixels; // Width * Height * 4 bytes
};

// The picture in those bytes; none when their length does not match the sizes.
std::optional<CursorImage> DecodeCursorImage(std::span<const std::uint8_t> bytes);

// The picture as a PAM file (red, green, blue, alpha, not premultiplied),
// which common image tools read.
std::vector<std::uint8_t> EncodeCursorPam(const CursorImage& cursor);

} // namespace pomarelle
