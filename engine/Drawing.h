#pragma once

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

// Draws all of source onto destination with its top-left pixel at (x, y),
// clipped to the destination. Any mode other than the six blit modes draws
// nothing.
void DrawPicter(std::int32_t x, std::int32_t y, const TRGBPicter& source, std::int32_t mode,
                TRGBPicter& destination);

// The primitives draw into one program-wide target in one program-wide colour.
// Their ends and corners are 64-bit, so that a corner formed from a 32-bit
// position and size is passed exactly; each clips to the target before it
// loops, so a run or frame reaching far outside costs only its visible part.
// Ends are included.
void SetDrawTarget(TRGBPicter* picture);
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

// The fixed 5 x 5 sharpening filter, in place; the outer two rows and columns
// keep their pixels. Pictures under 5 pixels either way are left alone.
void SharpenPicter(TRGBPicter& picture);

} // namespace pomarelle
