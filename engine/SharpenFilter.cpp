#include "engine/SharpenFilter.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace pomarelle {

namespace {

// The filter's loops run on 16-bit lanes: twice as many at once where the
// processor has 256-bit vectors, chosen when the program is loaded. The
// arithmetic is the same integer arithmetic either way.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define POMARELLE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define POMARELLE_WIDE_VECTORS
#endif

// What the filter works in, kept from call to call so that sharpening the
// background again (every fruit switch) allocates nothing.
struct FilterBuffers {
    std::vector<std::uint8_t> ring; // the five source rows around the row written
    std::vector<std::int16_t> outer, inner, centre;
};

// The vertical half of the filter: the outer rows' sums, the inner rows'
// sums and the centre row, widened to 16 bits. The rows and the sums never
// overlap; saying so lets the compiler vectorise the loop.
inline void SumRowPairs(const std::uint8_t* __restrict r0, const std::uint8_t* __restrict r1,
                        const std::uint8_t* __restrict r2, const std::uint8_t* __restrict r3,
                        const std::uint8_t* __restrict r4, std::size_t bytes,
                        std::int16_t* __restrict outer, std::int16_t* __restrict inner,
                        std::int16_t* __restrict centre) {
    for (std::size_t i = 0; i < bytes; ++i) {
        outer[i] = std::int16_t(r0[i] + r4[i]);
        inner[i] = std::int16_t(r1[i] + r3[i]);
        centre[i] = std::int16_t(r2[i]);
    }
}

// Writes the filtered rows 2 to h-3.
POMARELLE_WIDE_VECTORS void SharpenRows(TRGBPicter& picture, FilterBuffers& buffers) {
    // The kernel is symmetric top to bottom, so rows y-2 and y+2 share the
    // weights 1 -3 1 -3 1, rows y-1 and y+1 share -3 1 5 1 -3, and row y has
    // 1 5 8 5 1. Sums of row pairs are formed first, then one horizontal pass
    // over 16-bit values that the compiler vectorises. Reads come from copies
    // of the five source rows around y, kept in a ring, so results never feed
    // later pixels: row y+3 is copied before row y+1 is written.
    const std::size_t stride = picture.RowBytes();
    buffers.ring.resize(stride * 5);
    buffers.outer.resize(stride);
    buffers.inner.resize(stride);
    buffers.centre.resize(stride);
    std::int16_t* a = buffers.outer.data();
    std::int16_t* b = buffers.inner.data();
    std::int16_t* c = buffers.centre.data();
    const auto slot = [&](std::int32_t row) {
        return buffers.ring.data() + std::size_t(row % 5) * stride;
    };
    // Rows below the one written are still the source's own.
    const auto copyIn = [&](std::int32_t row) { std::memcpy(slot(row), picture.Row(row), stride); };
    const std::int32_t first = 2;
    const std::int32_t end = picture.Height - 2;
    for (std::int32_t row = 0; row < first + 3; ++row) {
        copyIn(row);
    }

    const std::size_t left = 6;           // byte index of column 2
    const std::size_t right = stride - 6; // one past the byte index of column w-3
    for (std::int32_t y = first; y < end; ++y) {
        if (y > first) {
            copyIn(y + 2);
        }
        SumRowPairs(slot(y - 2), slot(y - 1), slot(y), slot(y + 1), slot(y + 2), stride, a, b, c);
        std::uint8_t* out = picture.Row(y);
        for (std::size_t i = left; i < right; ++i) {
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

} // namespace

void SharpenPicter(TRGBPicter& picture) {
    if (picture.Height < 5 || picture.Width < 5) {
        return;
    }
    static FilterBuffers buffers;
    SharpenRows(picture, buffers);
}

} // namespace pomarelle
