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
    std::vector<std::int16_t> sides, nextTo, centre;
};

// The vertical half of the filter. The kernel is symmetric top to bottom,
// so the five rows reduce to the sums of rows y-2 and y+2 (outer), of rows
// y-1 and y+1 (inner) and row y itself; and it is symmetric left to right,
// so each column of weights needs computing once: the one for the columns
// two away (1 -3 1 from outer to centre), the one for the columns beside
// (-3 1 5) and the centre's own (1 5 8). The horizontal half then adds
// five values per byte. The rows and the sums never overlap; saying so
// lets the compiler vectorise the loop.
inline void WeighColumns(const std::uint8_t* __restrict r0, const std::uint8_t* __restrict r1,
                         const std::uint8_t* __restrict r2, const std::uint8_t* __restrict r3,
                         const std::uint8_t* __restrict r4, std::size_t bytes,
                         std::int16_t* __restrict sides, std::int16_t* __restrict nextTo,
                         std::int16_t* __restrict centre) {
    for (std::size_t i = 0; i < bytes; ++i) {
        const auto outer = std::int16_t(r0[i] + r4[i]);
        const auto inner = std::int16_t(r1[i] + r3[i]);
        const auto middle = std::int16_t(r2[i]);
        sides[i] = std::int16_t(outer - 3 * inner + middle);
        nextTo[i] = std::int16_t(-3 * outer + inner + 5 * middle);
        centre[i] = std::int16_t(outer + 5 * inner + 8 * middle);
    }
}

// Writes the filtered rows 2 to h-3.
POMARELLE_WIDE_VECTORS void SharpenRows(TRGBPicter& picture, FilterBuffers& buffers) {
    // Reads come from copies of the five source rows around y, kept in a
    // ring, so results never feed later pixels: row y+3 is copied before
    // row y+1 is written.
    const std::size_t stride = picture.RowBytes();
    buffers.ring.resize(stride * 5);
    buffers.sides.resize(stride);
    buffers.nextTo.resize(stride);
    buffers.centre.resize(stride);
    std::int16_t* sides = buffers.sides.data();
    std::int16_t* nextTo = buffers.nextTo.data();
    std::int16_t* centre = buffers.centre.data();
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
        WeighColumns(slot(y - 2), slot(y - 1), slot(y), slot(y + 1), slot(y + 2), stride, sides,
                     nextTo, centre);
        std::uint8_t* out = picture.Row(y);
        for (std::size_t i = left; i < right; ++i) {
            // Every partial sum fits 16 bits, which keeps the loop on 16-bit
            // lanes: the positive weights add up to 40 and the negative ones
            // to -24, so no sum leaves -24 * 255 to 40 * 255.
            const auto sum = std::int16_t(sides[i - 6] + sides[i + 6] + nextTo[i - 3] +
                                          nextTo[i + 3] + centre[i]);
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
