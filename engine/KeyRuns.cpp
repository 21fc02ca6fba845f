#include "engine/KeyRuns.h"

#include <algorithm>
#include <cstring>

namespace pomarelle {

TKeyRuns::TKeyRuns(const TRGBPicter& picture) {
    if (picture.Pixels.empty() || picture.Width <= 0 || picture.Height <= 0) {
        return;
    }
    const std::uint32_t key = std::uint32_t(std::uint8_t(picture.KeyBlue)) |
                              std::uint32_t(std::uint8_t(picture.KeyGreen)) << 8 |
                              std::uint32_t(std::uint8_t(picture.KeyRed)) << 16;
    // A pixel read as a 32-bit word: the byte after a row's last pixel is
    // the next row's, or one of the spare bytes after the last row.
    const auto isKey = [key](const std::uint8_t* p) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return (v & 0xFFFFFFu) == key;
    };
    rowFirst_.reserve(std::size_t(picture.Height) + 1);
    for (std::int32_t y = 0; y < picture.Height; ++y) {
        rowFirst_.push_back(std::uint32_t(runs_.size()));
        const std::uint8_t* p = picture.Row(y);
        std::int32_t x = 0;
        while (x < picture.Width) {
            while (x < picture.Width && isKey(p + 3 * x)) {
                ++x;
            }
            const std::int32_t from = x;
            while (x < picture.Width && !isKey(p + 3 * x)) {
                ++x;
            }
            if (x > from) {
                runs_.push_back({std::uint16_t(from), std::uint16_t(x)});
            }
        }
    }
    rowFirst_.push_back(std::uint32_t(runs_.size()));
}

void TKeyRuns::Draw(std::int32_t x, std::int32_t y, const TRGBPicter& picture,
                    TRGBPicter& destination, const PixelBox& box) const {
    if (runs_.empty() || destination.Pixels.empty()) {
        return;
    }
    // Clip once, in 64 bits: a position from a document may sit at the end
    // of the number range. Rows and columns below are the picture's own.
    const PixelBox clip = box.Within(PixelBox::Of(destination));
    const std::int64_t firstRow = std::max<std::int64_t>(0, std::int64_t(clip.Top) - y);
    const std::int64_t endRow =
        std::min<std::int64_t>(picture.Height, std::int64_t(clip.Bottom) - y);
    const std::int64_t low = std::max<std::int64_t>(0, std::int64_t(clip.Left) - x);
    const std::int64_t high = std::min<std::int64_t>(picture.Width, std::int64_t(clip.Right) - x);
    if (firstRow >= endRow || low >= high) {
        return;
    }
    for (std::int64_t row = firstRow; row < endRow; ++row) {
        const std::uint8_t* from = picture.Row(std::int32_t(row));
        std::uint8_t* to = destination.Row(std::int32_t(row + y));
        const Run* run = runs_.data() + rowFirst_[std::size_t(row)];
        const Run* end = runs_.data() + rowFirst_[std::size_t(row) + 1];
        for (; run != end; ++run) {
            const std::int64_t a = std::max<std::int64_t>(run->From, low);
            const std::int64_t b = std::min<std::int64_t>(run->To, high);
            if (a < b) {
                std::memcpy(to + (x + a) * 3, from + a * 3, std::size_t(b - a) * 3);
            }
        }
    }
}

} // namespace pomarelle
