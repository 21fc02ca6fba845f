#include "engine/SharpenFilter.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace pomarelle {

void SharpenPicter(TRGBPicter& picture) {
    const std::int32_t w = picture.Width;
    const std::int32_t h = picture.Height;
    if (h < 5 || w < 5) {
        return;
    }
    // The kernel is symmetric top to bottom, so rows y-2 and y+2 share the
    // weights 1 -3 1 -3 1, rows y-1 and y+1 share -3 1 5 1 -3, and row y has
    // 1 5 8 5 1. Sums of row pairs are formed first, then one horizontal pass
    // over 16-bit values that the compiler vectorises. Reads come from copies
    // of the five source rows around y, kept in a ring, so results never feed
    // later pixels: row y+3 is copied before row y+1 is written.
    const std::size_t stride = picture.RowBytes();
    static std::vector<std::uint8_t> ring;
    static std::vector<std::int16_t> outer, inner, centre;
    ring.resize(stride * 5);
    outer.resize(stride);
    inner.resize(stride);
    centre.resize(stride);
    std::int16_t* a = outer.data();
    std::int16_t* b = inner.data();
    std::int16_t* c = centre.data();
    const auto slot = [&](std::int32_t row) { return ring.data() + std::size_t(row % 5) * stride; };
    for (std::int32_t row = 0; row < 5; ++row) {
        std::memcpy(slot(row), picture.Row(row), stride);
    }

    const std::size_t first = 6;         // byte index of column 2
    const std::size_t last = stride - 6; // one past the byte index of column w-3
    for (std::int32_t y = 2; y <= h - 3; ++y) {
        if (y > 2) {
            std::memcpy(slot(y + 2), picture.Row(y + 2), stride);
        }
        const std::uint8_t* r0 = slot(y - 2);
        const std::uint8_t* r1 = slot(y - 1);
        const std::uint8_t* r2 = slot(y);
        const std::uint8_t* r3 = slot(y + 1);
        const std::uint8_t* r4 = slot(y + 2);
        for (std::size_t i = 0; i < stride; ++i) {
            a[i] = std::int16_t(r0[i] + r4[i]);
            b[i] = std::int16_t(r1[i] + r3[i]);
            c[i] = std::int16_t(r2[i]);
        }
        std::uint8_t* out = picture.Row(y);
        for (std::size_t i = first; i < last; ++i) {
            // Every partial sum fits 16 bits (the weights' magnitudes add up
            // to 40 * 255 at most), which keeps the loop on 16-bit lanes.
            const auto sum =
                std::int16_t((a[i - 6] + a[i + 6] + a[i]) - 3 * (a[i - 3] + a[i + 3]) -
                             3 * (b[i - 6] + b[i + 6]) + (b[i - 3] + b[i + 3]) + 5 * b[i] +
                             (c[i - 6] + c[i + 6]) + 5 * (c[i - 3] + c[i + 3]) + 8 * c[i]);
            // sum > 0 gives sum div 16 - 10, anything else 0 once clamped.
            const auto value = std::int16_t((std::max<std::int16_t>(sum, 0) >> 4) - 10);
            out[i] = std::uint8_t(std::clamp<std::int16_t>(value, 0, 255));
        }
    }
}

} // namespace pomarelle
