/*
 * Copies and combines 24-bit pictures, and draws pixels, lines and filled boxes into a picture.
 * Picture drawing checks the mode, hands sources without pixels of their own to the streamed
 * drawer, clips once and then runs the row loop for the mode. The line and box functions instead
 * share a target, a clip box and a colour in file-level variables, so a target must be set before
 * they draw, and setting one resets the clip. No lock guards these variables, so calls from
 * several threads would mix.
 */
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

// Borrowed, not owned: the picture must stay alive while it is the target. Null makes the
// primitives draw nothing.
TRGBPicter* gDrawTarget = nullptr;
PixelBox gDrawClip;                      // within the target
std::uint8_t gDrawColour[3] = {0, 0, 0}; // blue, green, red: the order in memory

// Sets each destination byte to op(destination, source), channel by channel. Here count is in
// pixels, whereas DrawKeyedRows takes its row length in bytes.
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
        // The mask drops the fourth byte, which belongs to whatever follows the pixel.
        return (v & 0xFFFFFFu) == key;
    };
#ifdef __SSE2__
    const __m128i pattern = _mm_setr_epi8(char(kb), char(kg), char(kr), char(kb), char(kg),
                                          char(kr), char(kb), char(kg), char(kr), char(kb),
                                          char(kg), char(kr), char(kb), char(kg), char(kr), 0);
    // Bit 3j is set when all three bytes of pixel j equal the key.
    const auto keysOfFive = [pattern](const std::uint8_t* p) {
        // Bit k of m is set when byte k matches the pattern. Bit 15 compares the byte after the
        // fifth pixel and may be set by chance, but the mask below discards it.
        const int m = _mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), pattern));
        // Each shift lines up a pixel's next byte with its first. If only pixel 1 matches, m is
        // 0x38, and 0x38 & 0x1C & 0x0E leaves 0x08, which is bit 3. The mask 0x1249 keeps bits 0,
        // 3, 6, 9 and 12, the first bytes of the five pixels.
        return m & (m >> 1) & (m >> 2) & 0x1249;
    };
    constexpr int kAllFive = 0x1249;
#endif
    for (std::int32_t r = 0; r < rows; ++r, src += srcStride, dst += dstStride) {
        std::size_t i = 0;
        while (i < bytes) {
#ifdef __SSE2__
            // Skips key pixels in groups of five. A mixed group, or fewer than five pixels left in
            // the row, falls to the single-pixel loop, which finds the exact edge.
            while (i + 15 <= bytes && keysOfFive(src + i) == kAllFive) {
                i += 15;
            }
#endif
            while (i < bytes && isKey(src + i)) {
                i += 3;
            }
            const std::size_t start = i;
#ifdef __SSE2__
            // The opposite test: a group is passed over only when none of its five pixels is the
            // key, so no key pixel can slip into the run.
            while (i + 15 <= bytes && keysOfFive(src + i) == 0) {
                i += 15;
            }
#endif
            while (i < bytes && !isKey(src + i)) {
                i += 3;
            }
            // A row that ends in key pixels arrives here with start equal to i and copies nothing.
            std::memcpy(dst + start, src + start, i - start);
        }
    }
}

// Narrows the run [from, to] to the pixels low to high - 1; false when none
// of it is inside.
bool ClipRun(std::int64_t& from, std::int64_t& to, std::int32_t low, std::int32_t high) {
    from = std::max<std::int64_t>(from, low);
    // The run includes its end while high is exclusive, hence the - 1: [-5, 20] clipped to low 0
    // and high 10 becomes [0, 9].
    to = std::min<std::int64_t>(to, std::int64_t(high) - 1);
    return from <= to;
}

} // namespace

void DrawPicter(std::int32_t x, std::int32_t y, const TRGBPicter& source, std::int32_t mode,
                TRGBPicter& destination) {
    DrawPicterInBox(x, y, source, mode, destination, PixelBox::Of(destination));
}

void DrawPicterInBox(std::int32_t x, std::int32_t y, const TRGBPicter& source, std::int32_t mode,
                     TRGBPicter& destination, const PixelBox& box) {
    // Modes are matched as whole values, so a sum of two flags, like dmFrame and dmHidden, returns
    // before any pixel is touched.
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
    // A source without pixels can still be drawn if it names a stream. The position and box go on
    // unclipped, so the streamed drawer receives the same request as this function.
    if (source.Pixels.empty() || destination.Pixels.empty()) {
        if (!source.StreamedFrom.empty() && !destination.Pixels.empty()) {
            DrawStreamedPicter(x, y, source, mode, destination, box);
        }
        return;
    }
    const PixelBox whole = PixelBox::Of(destination);
    const PixelBox clip = box.Within(whole);
    // Equal widths and a clip spanning the full width make the wanted rows one unbroken block in
    // both pictures, so a single memcpy can replace the row loop.
    if (x == 0 && y == 0 && mode == dmCopy && source.Width == destination.Width &&
        source.Height <= destination.Height && clip.Left == 0 && clip.Right == whole.Right) {
        // Whole rows: one copy of the band.
        const std::int32_t end = std::min(clip.Bottom, source.Height);
        if (end > clip.Top) {
            std::memcpy(destination.Row(clip.Top), source.Row(clip.Top),
                        std::size_t(end - clip.Top) * source.RowBytes());
        }
        return;
    }

    // Clip once; the row loops below never test a pixel position.
    const std::int64_t left = std::max<std::int64_t>(x, clip.Left);
    const std::int64_t top = std::max<std::int64_t>(y, clip.Top);
    // The sum is made in 64 bits because x near the 32-bit limit plus the width would overflow.
    // With x = -3, a source 10 wide and a clip from 0 to 8, left is 0 and right is 7: seven pixels
    // are drawn, starting at source column 3.
    const std::int64_t right = std::min<std::int64_t>(std::int64_t(x) + source.Width, clip.Right);
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t(y) + source.Height, clip.Bottom);
    if (right <= left || bottom <= top) {
        return;
    }
    const auto count = std::int32_t(right - left);
    const auto rows = std::int32_t(bottom - top);
    const std::size_t sourceOffset = std::size_t(top - y) * source.RowBytes();
    const auto skipLeft = std::size_t(left - x);
    x = std::int32_t(left);
    y = std::int32_t(top);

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
    // Each side is halved before adding, so two odd values lose one: 255 and 255 give 127 + 127 =
    // 254.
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
    gDrawClip = picture != nullptr ? PixelBox::Of(*picture) : PixelBox{};
}

// Intersects with the whole target, not with the previous clip, so a later call can widen the box
// again. The primitives rely on the clip lying inside the target, as they have no other bounds
// check before writing.
void SetDrawClip(const PixelBox& box) {
    if (gDrawTarget == nullptr) {
        return;
    }
    gDrawClip = box.Within(PixelBox::Of(*gDrawTarget));
}

void SetDrawColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    gDrawColour[0] = blue;
    gDrawColour[1] = green;
    gDrawColour[2] = red;
}

void PutPixel(std::int32_t x, std::int32_t y) {
    TRGBPicter* t = gDrawTarget;
    const PixelBox& c = gDrawClip;
    if (t == nullptr || x < c.Left || y < c.Top || x >= c.Right || y >= c.Bottom) {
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
    const PixelBox& c = gDrawClip;
    // ClipRun comes before the narrowing casts below: after it, both ends are valid rows of the
    // target.
    if (t == nullptr || x < c.Left || x >= c.Right || !ClipRun(y1, y2, c.Top, c.Bottom)) {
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
    const PixelBox& c = gDrawClip;
    if (t == nullptr || y < c.Top || y >= c.Bottom || !ClipRun(x1, x2, c.Left, c.Right)) {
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
    // The inner max keeps the upper limit from falling below 0 for a picture without columns,
    // which clamp does not allow. On a target 100 wide, a start of 150 becomes 99, so an end of
    // 160 still fills column 99.
    x1 = std::clamp<std::int64_t>(x1, 0, std::max(t->Width - 1, 0));
    y1 = std::clamp<std::int64_t>(y1, 0, std::max(t->Height - 1, 0));
    // Unlike the line functions, this one does not swap its corners: an end before the clamped
    // start draws nothing.
    if (x2 < x1 || y2 < y1) {
        return;
    }
    // Rows outside the clip would draw nothing.
    if (!ClipRun(y1, y2, gDrawClip.Top, gDrawClip.Bottom)) {
        return;
    }
    // The first row pixel by pixel, the others as copies of it.
    DrawHLine(x1, x2, y1);
    // DrawHLine clipped its own copies of the ends, so they are narrowed again here. Without this
    // the row copies would reach pixels outside the clip.
    if (!ClipRun(x1, x2, gDrawClip.Left, gDrawClip.Right)) {
        return;
    }
    const std::uint8_t* first = t->Row(std::int32_t(y1)) + std::size_t(x1) * 3;
    const auto bytes = std::size_t(x2 - x1 + 1) * 3;
    for (std::int64_t y = y1 + 1; y <= y2; ++y) {
        std::memcpy(t->Row(std::int32_t(y)) + std::size_t(x1) * 3, first, bytes);
    }
}

// Sorts the corners first, because the insets of one and two pixels assume x1 and y1 are the
// smaller ones. Shadow lines follow the highlight, so a pixel both cross, such as (x2 - 1, y1 +
// 1), ends as shadow. The shared drawing colour is left at the panel fill.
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

} // namespace pomarelle
