/*
 * Paints the focus ring row by row, straight into the picture's pixels. Four nested rounded boxes
 * bound its parts; for each row DrawFocusRing() asks which columns each box covers and fills the
 * strips between neighbours, dark edge, coloured band, dark edge. The innermost box is left
 * untouched, so the control inside stays visible.
 */
#include "play/FocusRingPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "play/FocusRing.h"

namespace pomarelle {

namespace {

// Corner radius of the outermost box; the inner ones are derived from it.
constexpr std::int32_t kRadius = 14;

struct Colour {
    std::uint8_t Blue, Green, Red;
};
constexpr Colour kEdge{90, 30, 20};         // deep navy
constexpr Colour kFocusedBand{0, 200, 255}; // sunflower yellow
constexpr Colour kHoldingBand{70, 215, 40}; // leaf green

// The columns [Left, Right) that a rounded box covers on one row; empty
// when Right <= Left.
struct Span {
    std::int32_t Left = 0;
    std::int32_t Right = 0;
};

Span RowOfRoundedBox(const Rect& box, std::int32_t radius, std::int32_t y) {
    if (y < box.Top || y >= box.Bottom || box.Right <= box.Left) {
        return {};
    }
    // A corner may take at most half of either side, or opposite corners would overlap in a small
    // box.
    radius = std::min({radius, (box.Right - box.Left) / 2, (box.Bottom - box.Top) / 2});
    double fromCorner = 0; // rows into a corner's quarter circle, measured from its centre
    if (y < box.Top + radius) {
        // Measured at the middle of the pixel row. On the top row with radius 14 this is 13.5, and
        // the inset becomes 14 - sqrt(196 - 182.25), about 10.3, rounded to 10.
        fromCorner = (box.Top + radius) - (y + 0.5);
    } else if (y >= box.Bottom - radius) {
        fromCorner = (y + 0.5) - (box.Bottom - radius);
    }
    const double r = radius;
    const auto inset =
        std::int32_t(std::lround(r - std::sqrt(std::max(0.0, r * r - fromCorner * fromCorner))));
    return {box.Left + inset, box.Right - inset};
}

Rect Inset(const Rect& box, std::int32_t by) {
    return {box.Left + by, box.Top + by, box.Right - by, box.Bottom - by};
}

void Fill(std::uint8_t* row, std::int32_t from, std::int32_t to, const PixelBox& clip,
          Colour colour) {
    // A strip wholly outside the clip ends with from at or past to, and the loop writes nothing.
    from = std::max(from, clip.Left);
    to = std::min(to, clip.Right);
    for (std::uint8_t* p = row + std::size_t(from) * 3; from < to; ++from, p += 3) {
        p[0] = colour.Blue;
        p[1] = colour.Green;
        p[2] = colour.Red;
    }
}

// The pixels of outer that inner leaves free.
void FillBetween(std::uint8_t* row, Span outer, Span inner, const PixelBox& clip, Colour colour) {
    if (outer.Right <= outer.Left) {
        return;
    }
    // Above or below the inner box there is no hole, so the outer span is filled whole, as on the
    // ring's topmost row.
    if (inner.Right <= inner.Left) {
        Fill(row, outer.Left, outer.Right, clip, colour);
        return;
    }
    Fill(row, outer.Left, inner.Left, clip, colour);
    Fill(row, inner.Right, outer.Right, clip, colour);
}

} // namespace

void DrawFocusRing(TRGBPicter& target, const Rect& ring, FocusRingLook look, const PixelBox& clip) {
    // Clipping to the target as well as to clip keeps the row access and the column writes inside
    // the picture.
    const PixelBox box = PixelBox{ring.Left, ring.Top, ring.Right, ring.Bottom}.Within(clip).Within(
        PixelBox::Of(target));
    if (box.Empty() || target.Pixels.empty()) {
        return;
    }
    const Colour band = look == FocusRingLook::Holding ? kHoldingBand : kFocusedBand;
    constexpr std::int32_t w = TFocusRing::kWidth;
    // Outer edge, band, inner edge, hole: each a rounded box inside the last.
    const std::array<Rect, 4> boxes = {ring, Inset(ring, 1), Inset(ring, w - 1), Inset(ring, w)};
    // Each radius shrinks by as much as its box is inset, here 14, 13, 7 and 6, so the corners
    // share a centre and the band keeps its width round them.
    const std::array<std::int32_t, 4> radii = {kRadius, kRadius - 1, kRadius - (w - 1),
                                               kRadius - w};
    for (std::int32_t y = box.Top; y < box.Bottom; ++y) {
        std::array<Span, 4> spans;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            spans[i] = RowOfRoundedBox(boxes[i], radii[i], y);
        }
        std::uint8_t* row = target.Row(y);
        // With a ring 8 wide, the edges take 1 pixel each and the band the 6 between them.
        FillBetween(row, spans[0], spans[1], box, kEdge);
        FillBetween(row, spans[1], spans[2], box, band);
        FillBetween(row, spans[2], spans[3], box, kEdge);
    }
}

} // namespace pomarelle
