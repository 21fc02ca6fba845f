#include "engine/RGBPicter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "engine/DataResources.h"
#include "engine/Numbers.h"
#include "engine/Zlib.h"
#include "engine/formats/BmpFormat.h"
#include "platform/Texts.h"

namespace pomarelle {

namespace {

// Limits that no picture of the toy comes near; anything larger is damage.
constexpr std::size_t kMaxInflatedPicture = 256u * 1024 * 1024;

void ReportLoadFailure(IMessages& messages) {
    messages.ShowMessage(Tr("Messages", "Error loading image"), Tr("Messages", "Error"),
                         MessageIcon::None);
}

} // namespace

void ClearPicter(TRGBPicter& picture) {
    picture.Pixels.clear();
    picture.Pixels.shrink_to_fit();
    picture.Width = 0;
    picture.Height = 0;
    picture.KeyRed = picture.KeyGreen = picture.KeyBlue = 0;
    picture.KeyTolerance = 0;
    picture.StreamedFrom.clear();
}

std::vector<std::uint8_t> PicterStorage(std::int32_t width, std::int32_t height) {
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 3 + kPicterSpareBytes;
    // The pages are left to fault in as they are first written. Making a
    // large block resident in one call would be quicker on its own, but the
    // system holds the whole memory map through that call, and start-up's
    // worker would make the toolkit's library loading wait on it.
    return std::vector<std::uint8_t>(bytes);
}

PicterPtr NewPicter(std::int32_t width, std::int32_t height, PackedColor colour) {
    if (width < 0 || height < 0 || width > kMaxPicterSide || height > kMaxPicterSide) {
        return nullptr;
    }
    try {
        auto picture = std::make_unique<TRGBPicter>();
        picture->Width = width;
        picture->Height = height;
        picture->Pixels = PicterStorage(width, height);
        if (colour != 0 && height > 0) {
            // The first row pixel by pixel, the others as copies of it.
            std::uint8_t* p = picture->Row(0);
            for (std::int32_t x = 0; x < width; ++x, p += 3) {
                p[0] = std::uint8_t(colour);
                p[1] = std::uint8_t(colour >> 8);
                p[2] = std::uint8_t(colour >> 16);
            }
            for (std::int32_t y = 1; y < height; ++y) {
                std::memcpy(picture->Row(y), picture->Row(0), picture->RowBytes());
            }
        }
        return picture;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void LoadPicterFromResource(TRGBPicter& picture, std::string_view resourceName, double scale,
                            IMessages& messages) {
    ClearPicter(picture);
    const auto resource = FindDataResource(resourceName);
    if (!resource || resource->empty()) {
        ReportLoadFailure(messages);
        return;
    }
    const bool decoded =
        DecodeBmp(InflateWhole(*resource, kMaxInflatedPicture, ZlibCheck::BuiltIn), picture);
    ReleaseDataResourcePages(*resource);
    if (!decoded) {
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
    std::vector<std::uint8_t> fresh = PicterStorage(newWidth, newHeight);
    const double ratioY = RatioToDouble(picture.Height, newHeight);
    const std::vector<std::int32_t> sourceColumn = SampledColumns(picture.Width, newWidth);
    std::uint8_t* dst = fresh.data();
    for (std::int32_t r = 1; r <= newHeight; ++r) {
        const std::int32_t sy = SamplePosition(r, ratioY);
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
        const std::int32_t sx = SamplePosition(c, ratio);
        offsets[std::size_t(c - 1)] = (sx >= 1 && sx <= oldWidth) ? (sx - 1) * 3 : -1;
    }
    return offsets;
}

PackedColor PicterPixel(const TRGBPicter& picture, std::int32_t x, std::int32_t y) {
    if (x <= 0 || y <= 0 || x > picture.Width || y > picture.Height || picture.Pixels.empty()) {
        return 0;
    }
    const std::uint8_t* p = picture.Row(y - 1) + std::size_t(x - 1) * 3;
    return PackedColor(p[0]) | PackedColor(p[1]) << 8 | PackedColor(p[2]) << 16;
}

} // namespace pomarelle
