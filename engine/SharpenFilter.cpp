#include "engine/SharpenFilter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>
#include <vector>

namespace pomarelle {

namespace {

// A large picture is sharpened in horizontal bands at once, one thread a
// band; a band under this many rows is not worth a thread. A WebAssembly
// page without shared memory has no threads: one band, on the caller's.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::int32_t kMaxBands = 1;
#else
constexpr std::int32_t kMaxBands = 4;
#endif
constexpr std::int32_t kMinBandRows = 96;

// The filter's loops run on 16-bit lanes: twice as many at once where the
// processor has 256-bit vectors, chosen when the program is loaded. The
// arithmetic is the same integer arithmetic either way.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define POMARELLE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define POMARELLE_WIDE_VECTORS
#endif

// What one band works in, kept from call to call so that sharpening the
// background again (every fruit switch) allocates nothing.
struct BandBuffers {
    std::vector<std::uint8_t> ring;  // the five source rows around the row written
    std::vector<std::uint8_t> below; // the two source rows after the band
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

// Writes the filtered rows [first, end). The source rows first - 2 and
// first - 1 are already in the ring and rows end and end + 1 in below: the
// bands beside this one write them while it runs.
POMARELLE_WIDE_VECTORS void SharpenBand(TRGBPicter& picture, std::int32_t first, std::int32_t end,
                                        BandBuffers& buffers) {
    // The kernel is symmetric top to bottom, so rows y-2 and y+2 share the
    // weights 1 -3 1 -3 1, rows y-1 and y+1 share -3 1 5 1 -3, and row y has
    // 1 5 8 5 1. Sums of row pairs are formed first, then one horizontal pass
    // over 16-bit values that the compiler vectorises. Reads come from copies
    // of the five source rows around y, kept in a ring, so results never feed
    // later pixels: row y+3 is copied before row y+1 is written.
    const std::size_t stride = picture.RowBytes();
    std::int16_t* a = buffers.outer.data();
    std::int16_t* b = buffers.inner.data();
    std::int16_t* c = buffers.centre.data();
    const auto slot = [&](std::int32_t row) {
        return buffers.ring.data() + std::size_t(row % 5) * stride;
    };
    const auto copyIn = [&](std::int32_t row) {
        const std::uint8_t* from =
            row < end ? picture.Row(row) : buffers.below.data() + std::size_t(row - end) * stride;
        std::memcpy(slot(row), from, stride);
    };
    for (std::int32_t row = first; row < first + 3; ++row) {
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
    const std::int32_t w = picture.Width;
    const std::int32_t h = picture.Height;
    if (h < 5 || w < 5) {
        return;
    }
    // Rows 2 to h-3 are written, in bands of nearly equal height.
    const std::int32_t rows = h - 4;
    const std::int32_t bands = std::clamp(rows / kMinBandRows, 1, kMaxBands);
    const std::size_t stride = picture.RowBytes();
    static std::array<BandBuffers, kMaxBands> buffers;
    std::array<std::int32_t, kMaxBands + 1> edges{};
    for (std::int32_t k = 0; k <= bands; ++k) {
        edges[std::size_t(k)] = 2 + std::int32_t(std::int64_t(rows) * k / bands);
    }
    // Every source row a band reads but another band writes is copied
    // before any band starts.
    for (std::int32_t k = 0; k < bands; ++k) {
        BandBuffers& band = buffers[std::size_t(k)];
        band.ring.resize(stride * 5);
        band.below.resize(stride * 2);
        band.outer.resize(stride);
        band.inner.resize(stride);
        band.centre.resize(stride);
        const std::int32_t first = edges[std::size_t(k)];
        const std::int32_t end = edges[std::size_t(k) + 1];
        for (const std::int32_t row : {first - 2, first - 1}) {
            std::memcpy(band.ring.data() + std::size_t(row % 5) * stride, picture.Row(row), stride);
        }
        std::memcpy(band.below.data(), picture.Row(end), stride);
        std::memcpy(band.below.data() + stride, picture.Row(end + 1), stride);
    }
    std::array<std::thread, kMaxBands> helpers;
    for (std::int32_t k = 1; k < bands; ++k) {
        helpers[std::size_t(k)] =
            std::thread(SharpenBand, std::ref(picture), edges[std::size_t(k)],
                        edges[std::size_t(k) + 1], std::ref(buffers[std::size_t(k)]));
    }
    SharpenBand(picture, edges[0], edges[1], buffers[0]);
    for (std::int32_t k = 1; k < bands; ++k) {
        helpers[std::size_t(k)].join();
    }
}

} // namespace pomarelle
