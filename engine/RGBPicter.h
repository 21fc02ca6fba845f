#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Messages.h"

namespace pomarelle {

// Spare bytes after the last row: drawing reads 16 bytes at a time and may
// reach past the last row's last pixel into them.
inline constexpr std::size_t kPicterSpareBytes = 1000;

// The longest side a picture may have: no picture of the toy comes near it,
// so anything larger is damage.
inline constexpr std::int32_t kMaxPicterSide = 16384;

// A 24-bit picture in memory: rows top first, pixels blue-green-red, rows
// without padding (stride Width * 3), and a transparency key colour.
struct TRGBPicter {
    std::vector<std::uint8_t> Pixels; // Width * Height * 3 + kPicterSpareBytes, or empty
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t KeyRed = 0;
    std::int32_t KeyGreen = 0;
    std::int32_t KeyBlue = 0;
    std::int32_t KeyTolerance = 0;
    std::string Name;
    // A picture whose pixels are not kept names its resource here; drawing
    // it decodes them again (see StreamedPicter.h). Pixels stays empty.
    std::string StreamedFrom;

    std::uint8_t* Row(std::int32_t y) { return Pixels.data() + std::size_t(y) * Width * 3; }
    const std::uint8_t* Row(std::int32_t y) const {
        return Pixels.data() + std::size_t(y) * Width * 3;
    }
    std::size_t RowBytes() const { return std::size_t(Width) * 3; }
};

using PicterPtr = std::unique_ptr<TRGBPicter>;

// Blue in bits 0-7, green in 8-15, red in 16-23.
using PackedColor = std::uint32_t;

// Takes the pixels, the size and the key colour away; the name stays.
void ClearPicter(TRGBPicter& picture);

// Zeroed storage for a picture of that size, with the spare bytes after it.
std::vector<std::uint8_t> PicterStorage(std::int32_t width, std::int32_t height);

// A new picture of the given size, every pixel set to colour (0 leaves it
// black); none when the storage cannot be had.
PicterPtr NewPicter(std::int32_t width, std::int32_t height, PackedColor colour);

// Fills the picture from the named picture resource and shrinks it by scale.
// A missing or empty resource shows "Error loading image" and leaves an empty
// picture (0 x 0, no pixels) that is still safe to draw. A damaged stream
// throws ZlibError.
void LoadPicterFromResource(TRGBPicter& picture, std::string_view resourceName, double scale,
                            IMessages& messages);

// Replaces the pixels by a point-sampled copy of the new size.
void ResizePicter(TRGBPicter& picture, std::int32_t newWidth, std::int32_t newHeight);

// Where point sampling a row of oldWidth pixels down to newWidth finds each
// new pixel: its byte offset in the old row, or -1 where the sample falls
// outside and the pixel stays black. ResizePicter's columns.
std::vector<std::int32_t> SampledColumns(std::int32_t oldWidth, std::int32_t newWidth);

// The packed colour at 1-based column x and row y; 0 outside the picture.
PackedColor PicterPixel(const TRGBPicter& picture, std::int32_t x, std::int32_t y);

} // namespace pomarelle
