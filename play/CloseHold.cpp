/*
 * Times a held button and paints its progress as a ring. Begin() fixes the ring's centre and radii
 * from the button, Tick() advances the count, and Draw() turns that count into an angle and
 * colours each ring pixel by the side of it on which it lies. Tick() and Draw() do nothing unless
 * a hold is active.
 */
#include "play/CloseHold.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pomarelle {

namespace {

// The filled part of the ring, and the track it fills along (blue, green, red).
constexpr std::uint8_t kFilled[3] = {0, 40, 230};
constexpr std::uint8_t kTrack[3] = {255, 255, 255};

} // namespace

void TCloseHold::Begin(const TLayer& button) {
    active_ = true;
    ticks_ = 0;
    centreX_ = button.Left + button.Width / 2;
    centreY_ = button.Top + button.Height / 2;
    // The ring reaches 6 pixels beyond half the longer side and is 4 thick: a 40 x 30 button gives
    // radii 26 and 22.
    outer_ = std::max(button.Width, button.Height) / 2 + 6;
    inner_ = std::max(outer_ - 4, 1);
}

bool TCloseHold::Tick() {
    if (!active_) {
        return false;
    }
    // Capped at kTicks, so further ticks go on returning true until Cancel() or Begin().
    ticks_ = std::min(ticks_ + 1, kTicks);
    return ticks_ == kTicks;
}

Rect TCloseHold::Area() const {
    // Right and Bottom are exclusive; the extra 1 keeps the outermost column and row.
    return {centreX_ - outer_, centreY_ - outer_, centreX_ + outer_ + 1, centreY_ + outer_ + 1};
}

void TCloseHold::Draw(TRGBPicter& buffer) const {
    if (!active_) {
        return;
    }
    const Rect area = Area();
    const std::int32_t left = std::max(area.Left, 0);
    const std::int32_t top = std::max(area.Top, 0);
    const std::int32_t right = std::min(area.Right, buffer.Width);
    const std::int32_t bottom = std::min(area.Bottom, buffer.Height);
    if (left >= right || top >= bottom) {
        return;
    }
    // Three ticks of ten fill 0.6 pi; all ten give 2 pi, the full circle.
    const double filled = 2 * std::numbers::pi * ticks_ / kTicks;
    const std::int32_t outer2 = outer_ * outer_;
    const std::int32_t inner2 = inner_ * inner_;
    for (std::int32_t y = top; y < bottom; ++y) {
        std::uint8_t* p = buffer.Row(y) + std::size_t(left) * 3;
        const std::int32_t dy = y - centreY_;
        for (std::int32_t x = left; x < right; ++x, p += 3) {
            const std::int32_t dx = x - centreX_;
            const std::int32_t d2 = dx * dx + dy * dy;
            // Squared distances avoid a square root for each pixel.
            if (d2 > outer2 || d2 < inner2) {
                continue;
            }
            // Clockwise from twelve o'clock, with y growing downwards.
            double angle = std::atan2(double(dx), double(-dy));
            // atan2 gives negative angles on the left half: nine o'clock comes as -pi/2 and
            // becomes 3 pi/2.
            if (angle < 0) {
                angle += 2 * std::numbers::pi;
            }
            const std::uint8_t* colour = angle < filled ? kFilled : kTrack;
            p[0] = colour[0];
            p[1] = colour[1];
            p[2] = colour[2];
        }
    }
}

} // namespace pomarelle
