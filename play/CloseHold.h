#pragma once

#include <cstdint>

#include "engine/RGBPicter.h"
#include "platform/Window.h"
#include "scene/Layer.h"

namespace pomarelle {

// The locked close button's hold: the window closes only once the button
// has been held down for two seconds, and meanwhile a ring round it fills
// clockwise from the top, one step a timer tick, so a parent sees how long
// is left and a child's quick press does nothing.
class TCloseHold {
public:
    // Ticks of the 200 ms timer the button must be held.
    static constexpr std::int32_t kTicks = 10;

    // The button went down: the hold starts with an empty ring round it.
    void Begin(const TLayer& button);
    // Released, or the pointer left the button: the ring goes away.
    void Cancel() { active_ = false; }
    bool Active() const { return active_; }
    // One tick held; true once the hold is complete.
    bool Tick();

    // Where the ring is drawn, in client pixels.
    Rect Area() const;
    // Draws the ring as far as it has filled, clipped to the buffer.
    void Draw(TRGBPicter& buffer) const;

private:
    bool active_ = false;
    std::int32_t ticks_ = 0;
    std::int32_t centreX_ = 0, centreY_ = 0;
    std::int32_t outer_ = 0, inner_ = 0;
};

} // namespace pomarelle
