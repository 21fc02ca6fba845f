#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pomarelle {

// The play window's fixed design space, in design units.
inline constexpr std::int32_t kDesignWidth = 848;
inline constexpr std::int32_t kDesignHeight = 713;
// The back buffer's rows: one more than the design's.
inline constexpr std::int32_t kBackBufferHeight = kDesignHeight + 1;
// Fruit ids run from 1 to 10.
inline constexpr std::int32_t kLastFruitId = 10;

// Design units per screen pixel for a primary screen of that size: 1 when
// the window fits, otherwise the window ends about 40 pixels short of the
// screen in the dimension that decided.
double ComputeScale(std::int32_t screenWidth, std::int32_t screenHeight);

// The picture resource of a fruit id 1 to 10; empty for any other id.
std::string FruitPictureName(std::int32_t id);

struct DesignPoint {
    std::int32_t Left;
    std::int32_t Top;
};

// Where each fruit's picture stands on the stage, by fruit id (index 0 unused).
inline constexpr std::array<DesignPoint, kLastFruitId + 1> kFruitPositions = {{
    {0, 0},
    {243, 125},
    {290, 119},
    {262, 128},
    {86, 158},
    {251, 185},
    {293, 145},
    {248, 142},
    {249, 191},
    {229, 140},
    {296, 147},
}};

struct DesignRect {
    std::int32_t Left, Top, Width, Height;
};

// The bevelled panels of the right column and the bottom strip, in the order
// they are added.
std::array<DesignRect, 29> PanelFrames();

// The window shape's ellipse reaches to 158400 / 157 design units.
inline constexpr long double kShapeEllipseExtent = 158400.0L / 157.0L;

} // namespace pomarelle

namespace pomarelle {

// Design units per screen pixel for the play window filling a whole screen:
// as large as the screen's height or width allows, whichever comes first,
// so below 1 (scaled up) on any screen larger than the window.
double ComputeFillScale(std::int32_t screenWidth, std::int32_t screenHeight);

} // namespace pomarelle
