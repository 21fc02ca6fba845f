#include "engine/KeyRuns.h"

#include <algorithm>
#include <cstring>

namespace pomarelle {

TKeyRuns::TKeyRuns(const TRGBPicter& picture) {
    if (picture.Pixels.empty() || picture.Width <= 0 || picture.Height <= 0) {
        return;
    }
    const auto kb = std::uint8_t(picture.KeyBlue);
    const auto kg = std::uint8_t(picture.KeyGreen);
    const auto kr = std::uint8_t(picture.KeyRed);
    rowFirst_.reserve(std::size_t(picture.Height) + 1);
    for (std::int32_t y = 0; y < picture.Height; ++y) {
        rowFirst_.push_back(std::uint32_t(runs_.size()));
        const std::uint8_t* p = picture.Row(y);
        std::int32_t x = 0;
        while (x < picture.Width) {
            while (x < picture.Width && p[3 * x] == kb && p[3 * x + 1] == kg &&
                   p[3 * x + 2] == kr) {
                ++x;
            }
            const std::int32_t from = x;
            while (x < picture.Width &&
                   !(p[3 * x] == kb && p[3 * x + 1] == kg && p[3 * x + 2] == kr)) {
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
