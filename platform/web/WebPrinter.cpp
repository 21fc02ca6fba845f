/*
 * Converts a 24-bit bitmap to top-down RGBA and hands it to the page for printing, with its width
 * as a share of the paper's.
 */
#include "platform/web/WebPrinter.h"

#include <vector>

#include "engine/GraphicsEx.h"
#include "platform/web/PageBridge.h"

namespace pomarelle {

void WebPrinter::Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t) {
    const std::int32_t w = bitmap.Info.Width;
    const std::int32_t h = bitmap.Info.Height < 0 ? -bitmap.Info.Height : bitmap.Info.Height;
    if (w <= 0 || h <= 0 || bitmap.Bits.size() < std::size_t(bitmap.RowBytes) * std::size_t(h)) {
        return;
    }
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    std::uint8_t* out = rgba.data();
    for (std::int32_t y = 0; y < h; ++y) {
        // Rows are stored bottom up unless the height is negative.
        const std::int32_t row = bitmap.Info.Height < 0 ? y : h - 1 - y;
        // Each source row starts at a multiple of RowBytes, which may include padding, while out
        // runs on without gaps.
        out = page::ToPageRgba(bitmap.Bits.data() + std::size_t(row) * bitmap.RowBytes, w, out);
    }
    // A right edge at half of kPageWidth gives 50.
    page::ShowPrint(w, h, rgba.data(), std::int32_t(std::int64_t(right) * 100 / kPageWidth));
}

} // namespace pomarelle
