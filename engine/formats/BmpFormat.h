#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/RGBPicter.h"
#include "platform/Messages.h"

namespace pomarelle {

// The 24-bit bottom-up BMP files that the toy's picture resources hold and
// that saving a picture writes: a 14-byte file header, a 40-byte info header,
// then the rows, bottom row first, each padded to a multiple of four bytes.
// Every number is little-endian.
namespace bmp {
inline constexpr std::size_t kSignatureAt = 0;    // 'B', 'M'
inline constexpr std::size_t kFileSizeAt = 2;     // 32-bit: the whole file
inline constexpr std::size_t kPixelOffsetAt = 10; // 32-bit: where the rows start
inline constexpr std::size_t kInfoSizeAt = 14;    // 32-bit: the info header's size
inline constexpr std::size_t kWidthAt = 18;       // 32-bit
inline constexpr std::size_t kHeightAt = 22;      // 32-bit, positive: bottom row first
inline constexpr std::size_t kPlanesAt = 26;      // 16-bit: 1
inline constexpr std::size_t kBitCountAt = 28;    // 16-bit: 24
inline constexpr std::uint32_t kInfoHeaderBytes = 40;
// The headers end at byte 54; the toy writes its rows from byte 64, after
// ten zero bytes, as its saved pictures have always had them. A reader finds
// the rows through the pixel offset, so the gap costs nothing, and keeping it
// keeps every saved picture byte for byte what it was.
inline constexpr std::uint32_t kWrittenPixelOffset = 64;

std::uint32_t ReadLe32(const std::uint8_t* p);
// The bytes of one file row of a picture that wide.
std::size_t PaddedRowBytes(std::int32_t width);
} // namespace bmp

// Turns the inflated bytes of a 24-bit bottom-up BMP into the picture, top
// row first, its key colour taken from the top-left pixel. False, with the
// picture left empty, when the bytes are not such a picture. The bytes come
// from the program's own resources, but every length is still checked.
bool DecodeBmp(std::span<const std::uint8_t> bmp, TRGBPicter& picture);

// The bytes of the BMP file that SavePicterToBmp writes.
std::vector<std::uint8_t> EncodeBmp(const TRGBPicter& picture);

// Writes the picture as a 24-bit BMP file. The file is written beside the
// target under a temporary name and renamed over it only when complete, so a
// failed save never damages an existing file. Failures are reported through
// the messages port.
void SavePicterToBmp(const TRGBPicter& picture, const std::string& fileName, IMessages& messages);

} // namespace pomarelle
