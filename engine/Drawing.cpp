#include "engine/Drawing.h"

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/StreamedPicter.h"

namespace pomarelle {

namespace {

TRGBPicter* gDrawTarget = nullptr;
std::uint8_t gDrawColour[3] = {0, 0, 0}; // blue, green, red: the order in memory

template <typename Op>
void BlendRows(std::int32_t rows, std::int32_t count, const std::uint8_t* src,
               std::size_t srcStride, std::uint8_t* dst, std::size_t dstStride, Op op) {
    const std::size_t bytes = std::size_t(count) * 3;
    for (std::int32_t r = 0; r < rows; ++r, src += srcStride, dst += dstStride) {
        for (std::size_t i = 0; i < bytes; ++i) {
            dst[i] = op(dst[i], src[i]);
        }
    }
}

// Copies every pixel of the rows that is not the source's key colour. Figure
// pixels are found in runs and each run is copied whole. Five pixels are
// tested at a time with one 16-byte compare against the key repeated; the
// 16th byte, and a word read at a row's last pixel, may reach past the row,
// which the spare bytes after every picture's last row keep in its storage.
void DrawKeyedRows(std::int32_t rows, std::size_t bytes, const std::uint8_t* src,
                   std::size_t srcStride, std::uint8_t* dst, std::size_t dstStride,
                   const TRGBPicter& source) {
    const auto kb = std::uint8_t(source.KeyBlue);
    const auto kg = std::uint8_t(source.KeyGreen);
    const auto kr = std::uint8_t(source.KeyRed);
    const std::uint32_t key = std::uint32_t(kb) | std::uint32_t(kg) << 8 | std::uint32_t(kr) << 16;
    const auto isKey = [key](const std::uint8_t* p) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return (v & 0xFFFFFFu) == key;
    };
#ifdef __SSE2__
    const __m128i pattern = _mm_setr_epi8(char(kb), char(kg), char(kr), char(kb), char(kg),
                                          char(kr), char(kb), char(kg), char(kr), char(kb),
                                          char(kg), char(kr), char(kb), char(kg), char(kr), 0);
    // Bit 3j is set when all three bytes of pixel j equal the key.
    const auto keysOfFive = [pattern](const std::uint8_t* p) {
        const int m = _mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), pattern));
        return m & (m >> 1) & (m >> 2) & 0x1249;
    };
    constexpr int kAllFive = 0x1249;
#endif
    for (std::int32_t r = 0; r < rows; ++r, src += srcStride, dst += dstStride) {
        std::size_t i = 0;
        while (i < bytes) {
#ifdef __SSE2__
            while (i + 15 <= bytes && keysOfFive(src + i) == kAllFive) {
                i += 15;
            }
#endif
            while (i < bytes && isKey(src + i)) {
                i += 3;
            }
            const std::size_t start = i;
#ifdef __SSE2__
            while (i + 15 <= bytes && keysOfFive(src + i) == 0) {
                i += 15;
            }
#endif
            while (i < bytes && !isKey(src + i)) {
                i += 3;
            }
            std::memcpy(dst + start, src + start, i - start);
        }
    }
}

// Narrows the run [from, to] to the pixels 0 to limit - 1; false when none
// of it is inside.
bool ClipRun(std::int64_t& from, std::int64_t& to, std::int32_t limit) {
    from = std::max<std::int64_t>(from, 0);
    to = std::min<std::int64_t>(to, std::int64_t(limit) - 1);
    return from <= to;
}

} // namespace

void DrawPicter(std::int32_t x, std::int32_t y, const TRGBPicter& source, std::int32_t mode,
                TRGBPicter& destination) {
    switch (mode) {
    case dmCopy:
    case dmKeyed:
    case dmAnd:
    case dmOr:
    case dmBlend:
    case dmXor:
        break;
    default:
        return;
    }
    if (source.Pixels.empty() || destination.Pixels.empty()) {
        if (!source.StreamedFrom.empty() && !destination.Pixels.empty()) {
            DrawStreamedPicter(x, y, source, mode, destination);
        }
        return;
    }
    if (x == 0 && y == 0 && mode == dmCopy && source.Width == destination.Width &&
        source.Height <= destination.Height) {
        std::memcpy(destination.Pixels.data(), source.Pixels.data(),
                    std::size_t(source.Height) * source.RowBytes());
        return;
    }

    // Clip once; the row loops below never test a pixel position.
    std::int32_t count = source.Width;
    std::int32_t rows = source.Height;
    std::size_t sourceOffset = 0;
    if (y < 0) {
        sourceOffset = std::size_t(-std::int64_t(y)) * source.RowBytes();
        rows += y;
        y = 0;
    }
    std::int64_t skipLeft = 0;
    if (x < 0) {
        count += x;
        skipLeft = -std::int64_t(x);
        x = 0;
    }
    if (count <= 0 || rows <= 0) {
        return;
    }
    if (std::int64_t(y) + rows > destination.Height) {
        rows = destination.Height - y;
        if (rows <= 0) {
            return;
        }
    }
    if (std::int64_t(x) + count > destination.Width) {
        count = destination.Width - x;
        if (count <= 0) {
            return;
        }
    }

    const std::uint8_t* src = source.Pixels.data() + sourceOffset + std::size_t(skipLeft) * 3;
    std::uint8_t* dst =
        destination.Pixels.data() + (std::size_t(y) * destination.Width + std::size_t(x)) * 3;
    const std::size_t srcStride = source.RowBytes();
    const std::size_t dstStride = destination.RowBytes();
    const std::size_t bytes = std::size_t(count) * 3;

    switch (mode) {
    case dmCopy:
        for (std::int32_t r = 0; r < rows; ++r, src += srcStride, dst += dstStride) {
            std::memcpy(dst, src, bytes);
        }
        break;
    case dmKeyed:
        DrawKeyedRows(rows, bytes, src, srcStride, dst, dstStride, source);
        break;
    case dmAnd:
        BlendRows(rows, count, src, srcStride, dst, dstStride,
                  [](std::uint8_t d, std::uint8_t s) { return std::uint8_t(d & s); });
        break;
    case dmOr:
        BlendRows(rows, count, src, srcStride, dst, dstStride,
                  [](std::uint8_t d, std::uint8_t s) { return std::uint8_t(d | s); });
        break;
    case dmBlend:
        BlendRows(rows, count, src, srcStride, dst, dstStride,
                  [](std::uint8_t d, std::uint8_t s) { return std::uint8_t(d / 2 + s / 2); });
        break;
    case dmXor:
        BlendRows(rows, count, src, srcStride, dst, dstStride,
                  [](std::uint8_t d, std::uint8_t s) { return std::uint8_t(d ^ s); });
        break;
    default:
        break;
    }
}

void SetDrawTarget(TRGBPicter* picture) {
    gDrawTarget = picture;
}

void SetDrawColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    gDrawColour[0] = blue;
    gDrawColour[1] = green;
    gDrawColour[2] = red;
}

void PutPixel(std::int32_t x, std::int32_t y) {
    TRGBPicter* t = gDrawTarget;
    if (t == nullptr || x < 0 || y < 0 || x >= t->Width || y >= t->Height) {
        return;
    }
    std::uint8_t* p = t->Row(y) + std::size_t(x) * 3;
    p[0] = gDrawColour[0];
    p[1] = gDrawColour[1];
    p[2] = gDrawColour[2];
}

void DrawVLine(std::int64_t x, std::int64_t y1, std::int64_t y2) {
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    TRGBPicter* t = gDrawTarget;
    if (t == nullptr || x < 0 || x >= t->Width || !ClipRun(y1, y2, t->Height)) {
        return;
    }
    const std::size_t stride = t->RowBytes();
    std::uint8_t* p = t->Row(std::int32_t(y1)) + std::size_t(x) * 3;
    for (std::int64_t y = y1; y <= y2; ++y, p += stride) {
        p[0] = gDrawColour[0];
        p[1] = gDrawColour[1];
        p[2] = gDrawColour[2];
    }
}

void DrawHLine(std::int64_t x1, std::int64_t x2, std::int64_t y) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    TRGBPicter* t = gDrawTarget;
    if (t == nullptr || y < 0 || y >= t->Height || !ClipRun(x1, x2, t->Width)) {
        return;
    }
    std::uint8_t* p = t->Row(std::int32_t(y)) + std::size_t(x1) * 3;
    for (std::int64_t x = x1; x <= x2; ++x, p += 3) {
        p[0] = gDrawColour[0];
        p[1] = gDrawColour[1];
        p[2] = gDrawColour[2];
    }
}

void DrawRectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    DrawHLine(x1, x2, y1);
    DrawHLine(x1, x2, y2);
    DrawVLine(x1, y1, y2);
    DrawVLine(x2, y1, y2);
}

void FillRectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    TRGBPicter* t = gDrawTarget;
    if (t == nullptr) {
        return;
    }
    x1 = std::clamp<std::int64_t>(x1, 0, std::max(t->Width - 1, 0));
    y1 = std::clamp<std::int64_t>(y1, 0, std::max(t->Height - 1, 0));
    if (x2 < x1 || y2 < y1) {
        return;
    }
    // Rows below the target would draw nothing.
    y2 = std::min<std::int64_t>(y2, std::int64_t(t->Height) - 1);
    for (std::int64_t y = y1; y <= y2; ++y) {
        DrawHLine(x1, x2, y);
    }
}

void DrawPanelFrame(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    const auto colour = [](const std::uint8_t(&c)[3]) { SetDrawColor(c[0], c[1], c[2]); };
    colour(PanelColours::Outline);
    DrawRectangle(x1, y1, x2, y2);
    colour(PanelColours::Highlight);
    DrawHLine(x1 + 1, x2 - 1, y1 + 1);
    DrawVLine(x1 + 1, y1 + 1, y2 - 1);
    DrawHLine(x1 + 2, x2 - 2, y1 + 2);
    DrawVLine(x1 + 2, y1 + 2, y2 - 2);
    colour(PanelColours::Shadow);
    DrawHLine(x1 + 1, x2 - 1, y2 - 1);
    DrawVLine(x2 - 1, y1 + 1, y2 - 1);
    DrawHLine(x1 + 2, x2 - 2, y2 - 2);
    DrawVLine(x2 - 2, y1 + 2, y2 - 2);
    colour(PanelColours::Fill);
    FillRectangle(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
}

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
