/*
 * Converts a 24-bit BMP held in memory to a picture and back, and saves the encoded bytes. Both
 * directions reverse the row order, since the file starts with the bottom row. Decoding checks the
 * stored sizes against the data before it allocates or copies, and encoding builds the complete
 * file in one buffer before WriteFileOrReport gets it.
 */
#include "engine/formats/BmpFormat.h"

#include <cstring>

#include "engine/AtomicFile.h"

namespace pomarelle {

namespace bmp {

std::uint32_t ReadLe32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// Adding 3 and clearing the two low bits rounds up: a width of 5 has 15 pixel bytes, and 18 with
// its low bits cleared gives 16.
std::size_t PaddedRowBytes(std::int32_t width) {
    return (std::size_t(width) * 3 + 3) & ~std::size_t(3);
}

} // namespace bmp

namespace {

void PutLe16(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

void PutLe32(std::uint8_t* p, std::uint32_t v) {
    PutLe16(p, v);
    PutLe16(p + 2, v >> 16);
}

// Copies the BMP's rows into the picture, turning the file's bottom-up order
// into the picture's top-down one; false when the file is not a 24-bit
// picture whose rows all lie inside the data.
bool CopyBmpRows(std::span<const std::uint8_t> file, TRGBPicter& picture) {
    if (file.size() < bmp::kHeightAt + 4) {
        return false;
    }
    const std::uint32_t offset = bmp::ReadLe32(&file[bmp::kPixelOffsetAt]);
    const auto width = std::int32_t(bmp::ReadLe32(&file[bmp::kWidthAt]));
    const auto height = std::int32_t(bmp::ReadLe32(&file[bmp::kHeightAt]));
    // Stored values of 2^31 and above became negative in the casts, so they fail here too, as does
    // a negative height.
    if (width <= 0 || height <= 0 || width > kMaxPicterSide || height > kMaxPicterSide) {
        return false;
    }
    const std::size_t rowBytes = bmp::PaddedRowBytes(width);
    // The offset is compared first so that the unsigned subtraction cannot wrap.
    if (offset > file.size() || file.size() - offset < rowBytes * std::size_t(height)) {
        return false;
    }
    picture.Width = width;
    picture.Height = height;
    picture.Pixels = PicterStorage(width, height);
    const std::uint8_t* src = file.data() + offset;
    // src advances by the padded file row, while each copy takes only the picture's own row bytes.
    for (std::int32_t y = height - 1; y >= 0; --y, src += rowBytes) {
        std::memcpy(picture.Row(y), src, picture.RowBytes());
    }
    return true;
}

} // namespace

bool DecodeBmp(std::span<const std::uint8_t> bmp, TRGBPicter& picture) {
    ClearPicter(picture);
    if (!CopyBmpRows(bmp, picture)) {
        ClearPicter(picture);
        return false;
    }
    // Both sides are at least 1 by now, so the first pixel exists.
    picture.KeyBlue = picture.Pixels[0];
    picture.KeyGreen = picture.Pixels[1];
    picture.KeyRed = picture.Pixels[2];
    return true;
}

std::vector<std::uint8_t> EncodeBmp(const TRGBPicter& picture) {
    using namespace bmp;
    const std::size_t rowBytes = PaddedRowBytes(picture.Width);
    const std::size_t dataBytes = rowBytes * std::size_t(picture.Height);
    // The vector starts zeroed, which also supplies the padding after each row.
    std::vector<std::uint8_t> file(kWrittenPixelOffset + dataBytes);
    std::uint8_t* h = file.data();
    h[kSignatureAt] = 'B';
    h[kSignatureAt + 1] = 'M';
    PutLe32(h + kFileSizeAt, std::uint32_t(file.size()));
    PutLe32(h + kPixelOffsetAt, kWrittenPixelOffset);
    PutLe32(h + kInfoSizeAt, kInfoHeaderBytes);
    PutLe32(h + kWidthAt, std::uint32_t(picture.Width));
    PutLe32(h + kHeightAt, std::uint32_t(picture.Height));
    PutLe16(h + kPlanesAt, 1);
    PutLe16(h + kBitCountAt, 24);
    // Compression, sizes, resolutions and colour counts stay zero, and so do
    // the ten bytes between the headers and the pixels.
    std::uint8_t* dst = file.data() + kWrittenPixelOffset;
    for (std::int32_t y = picture.Height - 1; y >= 0; --y, dst += rowBytes) {
        std::memcpy(dst, picture.Row(y), picture.RowBytes());
    }
    return file;
}

void SavePicterToBmp(const TRGBPicter& picture, const std::string& fileName, IMessages& messages) {
    WriteFileOrReport(fileName, EncodeBmp(picture), messages);
}

} // namespace pomarelle
