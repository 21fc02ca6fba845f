#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/RGBPicter.h"
#include "platform/Messages.h"

namespace pomarelle {

// The PNG files that saving a picture as PNG writes: the signature, then the
// IHDR, IDAT and IEND chunks, each as a big-endian length, a four-letter type,
// the data and a CRC-32 of type and data. The pixels are 8-bit truecolour
// without alpha or interlace; the one IDAT holds a zlib stream of the rows,
// top first, each led by its filter type byte.
namespace png {
inline constexpr std::array<std::uint8_t, 8> kSignature{137, 'P', 'N', 'G', 13, 10, 26, 10};
inline constexpr std::uint8_t kBitDepth = 8;
inline constexpr std::uint8_t kColourTypeRgb = 2;
// The row filters the writer chooses from; 3 (Average) and 4 (Paeth) exist
// too, but these three already take most of the redundancy out of a picture.
enum class Filter : std::uint8_t { None = 0, Sub = 1, Up = 2 };
} // namespace png

// The bytes of the PNG file that SavePicterToPng writes. The picture must
// hold its pixels.
std::vector<std::uint8_t> EncodePng(const TRGBPicter& picture);

// Writes the picture as a PNG file with exactly its pixels; the key colour
// is not stored. Written and reported as SavePicterToBmp does: an existing
// file is replaced only by a complete new one.
void SavePicterToPng(const TRGBPicter& picture, const std::string& fileName, IMessages& messages);

} // namespace pomarelle
