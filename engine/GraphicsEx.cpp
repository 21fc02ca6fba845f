/*
 * Creates a window's back buffer and converts pictures to bitmaps with padded rows, marking both
 * as top-down by a negative height.
 */
#include "engine/GraphicsEx.h"

#include <cstring>
#include <new>
#include <stdexcept>

namespace pomarelle {

TGraphicsEx::TGraphicsEx(std::int32_t width, std::int32_t height) {
    // Only these widths give rows that need no padding: 8 pixels take 24 bytes, but 6 take 18.
    if (width % 4 != 0) {
        throw std::invalid_argument("back buffer width must be a multiple of 4");
    }
    picter_ = NewPicter(width, height, 0);
    if (!picter_) {
        throw std::bad_alloc();
    }
    BitmapInfo.Width = width;
    BitmapInfo.Height = -height;
}

std::optional<DeviceBitmap> PicterToBitmap(const TRGBPicter& picture) {
    DeviceBitmap bitmap;
    bitmap.Info.Width = picture.Width;
    bitmap.Info.Height = -picture.Height;
    bitmap.RowBytes = (picture.Width * 3 + 3) & ~3;
    try {
        // Zero-filling first leaves the padding zero, since the copies below cover just the
        // pixels: width 5 fills 15 of 16 bytes.
        bitmap.Bits.assign(std::size_t(bitmap.RowBytes) * std::size_t(picture.Height), 0);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    for (std::int32_t y = 0; y < picture.Height; ++y) {
        std::memcpy(bitmap.Bits.data() + std::size_t(y) * std::size_t(bitmap.RowBytes),
                    picture.Row(y), picture.RowBytes());
    }
    return bitmap;
}

} // namespace pomarelle
