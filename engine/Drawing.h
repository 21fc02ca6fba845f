#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/RGBPicter.h"

namespace pomarelle {

// Blit modes of DrawPicter, and the two layer modes that never reach it.
enum DrawMode : std::int32_t {
    dmCopy = 1,
    dmKeyed = 2,
    dmFrame = 4,
    dmAnd = 16,
    dmOr = 32,
    dmBlend = 64,
    dmXor = 128,
    dmHidden = 256,
};

// A box of a picture's pixels; Right and Bottom exclusive.
struct PixelBox {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Meets(const PixelBox& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
    PixelBox Within(const PixelBox& other) const {
        return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                std::min(Bottom, other.Bottom)};
    }
    // The smallest box holding both; an empty box adds nothing.
    PixelBox Around(const PixelBox& other) const {
        if (other.Empty()) {
            return *this;
        }
        if (Empty()) {
            return other;
        }
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }
    static PixelBox Of(const TRGBPicter& picture) { return {0, 0, picture.Width, picture.Height}; }
};

// Draws all of source onto destination with its top-left pixel at (x, y),
// clipped to the destination. Any mode other than the six blit modes draws
// nothing.
void DrawPicter(std::int32_t x, std::int32_t y, const TRGBPicter& source, std::int32_t mode,
                TRGBPicter& destination);
// The same drawing, changing only the destination's pixels inside box: each
// of them ends as DrawPicter would leave it, every other one is untouched.
void DrawPicterInBox(std::int32_t x, std::int32_t y, const TRGBPicter& source, std::int32_t mode,
                     TRGBPicter& destination, const PixelBox& box);

// The primitives draw into one program-wide target in one program-wide colour.
// Setting the target lets them draw anywhere on it; SetDrawClip then keeps
// them inside a box of it, until the target is set again. Their ends and
// corners are 64-bit, so that a corner formed from a 32-bit position and size
// is passed exactly; each clips before it loops, so a run or frame reaching
// far outside costs only its visible part. Ends are included.
void SetDrawTarget(TRGBPicter* picture);
void SetDrawClip(const PixelBox& box);
void SetDrawColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
void PutPixel(std::int32_t x, std::int32_t y);
void DrawVLine(std::int64_t x, std::int64_t y1, std::int64_t y2);
void DrawHLine(std::int64_t x1, std::int64_t x2, std::int64_t y);
void DrawRectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
// Only the start corner is brought into the target: a rectangle that starts
// beyond the right or bottom edge still fills the last column or row there.
void FillRectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

// A bevelled panel whose outer corners (both included) are the two points.
void DrawPanelFrame(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

// Panel colours as (red, green, blue); the fill is also the side windows' colour.
struct PanelColours {
    static constexpr std::uint8_t Outline[3] = {40, 40, 40};
    static constexpr std::uint8_t Highlight[3] = {154, 222, 243};
    static constexpr std::uint8_t Shadow[3] = {89, 89, 89};
    static constexpr std::uint8_t Fill[3] = {122, 211, 239};
};

// The panel fill as one 0xRRGGBB value, for the side windows and their controls.
inline constexpr PackedColor kPanelFillColour = PackedColor(PanelColours::Fill[0]) << 16 |
                                                PackedColor(PanelColours::Fill[1]) << 8 |
                                                PackedColor(PanelColours::Fill[2]);

} // namespace pomarelle
