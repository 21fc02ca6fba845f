/*
 * Limits how far a window can be dragged off the screen, working out each axis separately.
 * DragWindowBy reads the window's place, has it corrected and moves the window, then shifts the
 * anchor by the correction.
 */
#include "side/TitleStripReach.h"

#include <algorithm>

namespace pomarelle {

namespace {

// The place on one axis: the strip spans [low, high) in client pixels and
// must keep `kept` of them inside [areaLow, areaHigh).
std::int32_t KeepOnAxis(std::int32_t wanted, std::int32_t low, std::int32_t high,
                        std::int32_t areaLow, std::int32_t areaHigh, std::int32_t kept) {
    // Capping kept by the strip and the area keeps least at or below most. A strip 0 to 400 in an
    // area 0 to 1024 with 64 kept may stand from -336 to 960.
    kept = std::min({kept, high - low, areaHigh - areaLow});
    const std::int32_t least = areaLow + kept - high;
    const std::int32_t most = areaHigh - kept - low;
    return std::clamp(wanted, least, std::max(least, most));
}

} // namespace

Point KeepTitleStripReachable(Point wanted, Rect strip, Rect area) {
    if (area.Right <= area.Left || area.Bottom <= area.Top) {
        return wanted;
    }
    return Point{KeepOnAxis(wanted.X, strip.Left, strip.Right, area.Left, area.Right,
                            kTitleStripKeptVisible),
                 KeepOnAxis(wanted.Y, strip.Top, strip.Bottom, area.Top, area.Bottom,
                            strip.Bottom - strip.Top)};
}

void DragWindowBy(IWindow& window, Point pointer, Point& anchor, Rect strip) {
    const Point at = window.ScreenPosition();
    const Point wanted{at.X + pointer.X - anchor.X, at.Y + pointer.Y - anchor.Y};
    const Point place = KeepTitleStripReachable(wanted, strip, window.ScreenArea());
    window.MoveTo(place);
    // If 1000 was wanted, 960 allowed and the pointer is at 500, the anchor becomes 460.
    anchor = Point{pointer.X + place.X - wanted.X, pointer.Y + place.Y - wanted.Y};
}

} // namespace pomarelle
