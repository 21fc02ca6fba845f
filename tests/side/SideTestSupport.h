#pragma once

#include <gtest/gtest.h>

#include "engine/RGBPicter.h"
#include "side/SideFrame.h"
#include "support/FakePorts.h"

namespace pomarelle::testing {

// What the close button shows in the presented buffer.
enum class Cross { Yellow, Red, Other };

inline Cross CrossShown(TSideFrame& frame) {
    const TLayer& button = *frame.CloseButton();
    const TRGBPicter& buffer = frame.Paint();
    // The middle of the cross, where both strokes meet (PicterPixel is 1-based).
    const PackedColor c =
        PicterPixel(buffer, button.Left + button.Width / 2 + 1, button.Top + button.Height / 2 + 1);
    const int red = int(c >> 16 & 0xFF), green = int(c >> 8 & 0xFF), blue = int(c & 0xFF);
    if (red > 180 && green > 150 && blue < 120) {
        return Cross::Yellow;
    }
    if (red > 180 && green < 110 && blue < 110) {
        return Cross::Red;
    }
    return Cross::Other;
}

inline Point Centre(const TLayer& layer) {
    return Point{layer.Left + layer.Width / 2, layer.Top + layer.Height / 2};
}

// Drives a frame's pointer events the way a host delivers them.
struct PointerDriver {
    TSideFrame& Frame;
    void Press(Point p) { Frame.FormMouseDown(p.X, p.Y, true); }
    void MoveHeld(Point p) { Frame.FormMouseMove(p.X, p.Y, true); }
    void MoveFree(Point p) { Frame.FormMouseMove(p.X, p.Y, false); }
    void Release(Point p) { Frame.FormMouseUp(p.X, p.Y, false); }
    void Click(Point p) {
        Press(p);
        Release(p);
    }
};

} // namespace pomarelle::testing
