#include "engine/RGBPicter.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/AtomicFile.h"
#include "engine/DataResources.h"
#include "engine/Numbers.h"
#include "engine/Zlib.h"

namespace pomarelle {

namespace {

// Limits that no picture of the toy comes near; anything larger is damage.
constexpr std::int32_t kMaxSide = 16384;
constexpr std::size_t kMaxInflatedPicture = 256u * 1024 * 1024;
constexpr std::size_t kBmpPixelOffset = 64;

std::size_t PaddedRowBytes(std::int32_t width) {
    return (std::size_t(width) * 3 + 3) & ~std::size_t(3);
}

std::uint32_t ReadLe32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

void PutLe16(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

void PutLe32(std::uint8_t* p, std::uint32_t v) {
    PutLe16(p, v);
    PutLe16(p + 2, v >> 16);
}

void MakeEmpty(TRGBPicter& picture) {
    picture.Pixels.clear();
    picture.Pixels.shrink_to_fit();
    picture.Width = 0;
    picture.Height = 0;
    picture.KeyRed = picture.KeyGreen = picture.KeyBlue = 0;
    picture.KeyTolerance = 0;
    picture.StreamedFrom.clear();
}

std::vector<std::uint8_t> ZeroedStorage(std::int32_t width, std::int32_t height) {
    return std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 3 +
                                     kPicterSpareBytes);
}

void ReportLoadFailure(IMessages& messages) {
    messages.ShowMessage("Error loading image", "Error", MessageIcon::None);
}

// Copies the BMP's rows into the picture, bottom row first as stored; false
// when the file is not a 24-bit picture whose rows all lie inside the data.
bool CopyBmpRows(std::span<const std::uint8_t> bmp, TRGBPicter& picture) {
    if (bmp.size() < 26) {
        return false;
    }
    const std::uint32_t offset = ReadLe32(&bmp[10]);
    const auto width = std::int32_t(ReadLe32(&bmp[18]));
    const auto height = std::int32_t(ReadLe32(&bmp[22]));
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return false;
    }
    const std::size_t rowBytes = PaddedRowBytes(width);
    if (offset > bmp.size() || bmp.size() - offset < rowBytes * std::size_t(height)) {
        return false;
    }
    picture.Width = width;
    picture.Height = height;
    picture.Pixels = ZeroedStorage(width, height);
    // Whole padded file rows land at the memory row stride; each row's
    // padding is overwritten by the next copy and the last one falls into
    // the spare bytes.
    const std::uint8_t* src = bmp.data() + offset;
    std::uint8_t* dst = picture.Pixels.data();
    for (std::int32_t y = 0; y < height; ++y) {
        std::memcpy(dst, src, rowBytes);
        src += rowBytes;
        dst += picture.RowBytes();
    }
    return true;
}

} // namespace

bool DecodeBmp(std::span<const std::uint8_t> bmp, TRGBPicter& picture) {
    MakeEmpty(picture);
    if (!CopyBmpRows(bmp, picture)) {
        MakeEmpty(picture);
        return false;
    }
    FlipPicterRows(picture);
    picture.KeyBlue = picture.Pixels[0];
    picture.KeyGreen = picture.Pixels[1];
    picture.KeyRed = picture.Pixels[2];
    return true;
}

PicterPtr NewPicter(std::int32_t width, std::int32_t height, PackedColor colour) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        return nullptr;
    }
    try {
        auto picture = std::make_unique<TRGBPicter>();
        picture->Width = width;
        picture->Height = height;
        picture->Pixels = ZeroedStorage(width, height);
        if (colour != 0) {
            const std::uint8_t bgr[3] = {std::uint8_t(colour), std::uint8_t(colour >> 8),
                                         std::uint8_t(colour >> 16)};
            std::uint8_t* p = picture->Pixels.data();
            const std::size_t count = std::size_t(width) * std::size_t(height);
            for (std::size_t i = 0; i < count; ++i, p += 3) {
                p[0] = bgr[0];
                p[1] = bgr[1];
                p[2] = bgr[2];
            }
        }
        return picture;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void LoadPicterFromResource(TRGBPicter& picture, std::string_view resourceName, double scale,
                            IMessages& messages) {
    MakeEmpty(picture);
    const auto resource = FindDataResource(resourceName);
    if (!resource || resource->empty()) {
        ReportLoadFailure(messages);
        return;
    }
    if (!DecodeBmp(InflateWhole(*resource, kMaxInflatedPicture), picture)) {
        ReportLoadFailure(messages);
        return;
    }
    ResizePicter(picture, TruncDiv(picture.Width, scale), TruncDiv(picture.Height, scale));
}

void ResizePicter(TRGBPicter& picture, std::int32_t newWidth, std::int32_t newHeight) {
    if (newWidth == picture.Width && newHeight == picture.Height && !picture.Pixels.empty()) {
        // Both ratios are exactly 1: every pixel would sample itself.
        return;
    }
    if (newWidth <= 0 || newHeight <= 0) {
        // A picture smaller than the scale: nothing is left to show.
        picture.Pixels.clear();
        picture.Width = 0;
        picture.Height = 0;
        return;
    }
    std::vector<std::uint8_t> fresh = ZeroedStorage(newWidth, newHeight);
    const double ratioY = RatioToDouble(picture.Height, newHeight);
    const std::vector<std::int32_t> sourceColumn = SampledColumns(picture.Width, newWidth);
    std::uint8_t* dst = fresh.data();
    for (std::int32_t r = 1; r <= newHeight; ++r) {
        const std::int32_t sy = TruncMul(r, ratioY);
        if (sy < 1 || sy > picture.Height) {
            dst += std::size_t(newWidth) * 3;
            continue;
        }
        const std::uint8_t* srcRow = picture.Row(sy - 1);
        for (std::int32_t c = 0; c < newWidth; ++c, dst += 3) {
            const std::int32_t offset = sourceColumn[std::size_t(c)];
            if (offset >= 0) {
                dst[0] = srcRow[offset];
                dst[1] = srcRow[offset + 1];
                dst[2] = srcRow[offset + 2];
            }
        }
    }
    picture.Pixels = std::move(fresh);
    picture.Width = newWidth;
    picture.Height = newHeight;
}

std::vector<std::int32_t> SampledColumns(std::int32_t oldWidth, std::int32_t newWidth) {
    const double ratio = RatioToDouble(oldWidth, newWidth);
    std::vector<std::int32_t> offsets(static_cast<std::size_t>(std::max(newWidth, 0)));
    for (std::int32_t c = 1; c <= newWidth; ++c) {
        const std::int32_t sx = TruncMul(c, ratio);
        offsets[std::size_t(c - 1)] = (sx >= 1 && sx <= oldWidth) ? (sx - 1) * 3 : -1;
    }
    return offsets;
}

void FlipPicterRows(TRGBPicter& picture) {
    const std::size_t rowBytes = picture.RowBytes();
    for (std::int32_t i = 1; i <= picture.Height / 2; ++i) {
        std::swap_ranges(picture.Row(i - 1), picture.Row(i - 1) + rowBytes,
                         picture.Row(picture.Height - i));
    }
}

PackedColor PicterPixel(const TRGBPicter& picture, std::int32_t x, std::int32_t y) {
    if (x <= 0 || y <= 0 || x > picture.Width || y > picture.Height || picture.Pixels.empty()) {
        return 0;
    }
    const std::uint8_t* p = picture.Row(y - 1) + std::size_t(x - 1) * 3;
    return PackedColor(p[0]) | PackedColor(p[1]) << 8 | PackedColor(p[2]) << 16;
}

std::vector<std::uint8_t> EncodeBmp(const TRGBPicter& picture) {
    const std::size_t rowBytes = PaddedRowBytes(picture.Width);
    const std::size_t dataBytes = rowBytes * std::size_t(picture.Height);
    std::vector<std::uint8_t> file(kBmpPixelOffset + dataBytes);
    std::uint8_t* h = file.data();
    h[0] = 'B';
    h[1] = 'M';
    PutLe32(h + 2, std::uint32_t(file.size()));
    PutLe32(h + 10, kBmpPixelOffset);
    PutLe32(h + 14, 40);
    PutLe32(h + 18, std::uint32_t(picture.Width));
    PutLe32(h + 22, std::uint32_t(picture.Height));
    PutLe16(h + 26, 1);
    PutLe16(h + 28, 24);
    // Compression, sizes, resolutions and colour counts stay zero, and so do
    // the ten bytes between the headers and the pixels.
    std::uint8_t* dst = file.data() + kBmpPixelOffset;
    for (std::int32_t y = picture.Height - 1; y >= 0; --y, dst += rowBytes) {
        std::memcpy(dst, picture.Row(y), picture.RowBytes());
    }
    return file;
}

void SavePicterToBmp(TRGBPicter& picture, const std::string& fileName, IMessages& messages) {
    const std::vector<std::uint8_t> file = EncodeBmp(picture);
    switch (WriteFileAtomically(fileName, file)) {
    case WriteResult::Ok:
        break;
    case WriteResult::CantCreate:
        messages.ShowMessage("Can't create the file", "Error", MessageIcon::Error);
        break;
    case WriteResult::CantWrite:
        messages.ShowMessage("Can't write to file", "Error", MessageIcon::Error);
        break;
    }
}

} // namespace pomarelle
