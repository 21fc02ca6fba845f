/*
 * Stands between a real window and a form and translates in both directions by one offset. What
 * the form marks is gathered in pending_ in the play area's own pixels and passed on to the window
 * in screen pixels, while pointer positions lose the offset before the form sees them. Paint lets
 * the form draw first, then copies the gathered box into the screen-sized frame. The offset comes
 * from SetClientSize, so the form has to set its size before events and paints can line up.
 */
#include "play/FullScreenHost.h"

#include <algorithm>

namespace pomarelle {

TFullScreenHost::TFullScreenHost(IWindow& window, std::int32_t screenWidth,
                                 std::int32_t screenHeight)
    : window_(window), screenWidth_(screenWidth), screenHeight_(screenHeight),
      frame_(NewPicter(screenWidth, screenHeight, kPanelFillColour)) {
    window_.SetClientSize(screenWidth_, screenHeight_);
}

void TFullScreenHost::SetClientSize(std::int32_t width, std::int32_t height) {
    // The real window keeps its screen size. On a 1920 by 1080 screen, a play area of 800 by 600
    // gets the offset 560, 240.
    playSize_ = {width, height};
    // Centred; a play area wider or higher than the screen keeps its top-left.
    offset_ = {std::max((screenWidth_ - width) / 2, 0), std::max((screenHeight_ - height) / 2, 0)};
    pending_ = {0, 0, width, height};
}

Point TFullScreenHost::ScreenPosition() const {
    const Point window = window_.ScreenPosition();
    return {window.X + offset_.X, window.Y + offset_.Y};
}

void TFullScreenHost::Invalidate(const Rect& area) {
    // Stored without the offset, which Paint adds later. With the offset 560, 240, an area
    // starting at 10, 20 is invalidated from 570, 260.
    pending_ = pending_.Around({area.Left, area.Top, area.Right, area.Bottom});
    window_.Invalidate({area.Left + offset_.X, area.Top + offset_.Y, area.Right + offset_.X,
                        area.Bottom + offset_.Y});
}

void TFullScreenHost::InvalidateAll() {
    pending_ = {0, 0, playSize_.X, playSize_.Y};
    window_.InvalidateAll();
}

void TFullScreenHost::FormShow() {
    window_.MoveTo({0, 0});
    if (form_) {
        form_->FormShow();
    }
}

void TFullScreenHost::FormMouseDown(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (form_) {
        form_->FormMouseDown(x - offset_.X, y - offset_.Y, leftHeld);
    }
}

void TFullScreenHost::FormMouseMove(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (form_) {
        form_->FormMouseMove(x - offset_.X, y - offset_.Y, leftHeld);
    }
}

void TFullScreenHost::FormMouseUp(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (form_) {
        form_->FormMouseUp(x - offset_.X, y - offset_.Y, leftHeld);
    }
}

void TFullScreenHost::FormTouchDown(std::int32_t x, std::int32_t y) {
    // The form's own, so that a finger names what it lands on here too.
    if (form_) {
        form_->FormTouchDown(x - offset_.X, y - offset_.Y);
    }
}

bool TFullScreenHost::FormKeyDown(std::int32_t key, KeyShift shift) {
    return form_ != nullptr && form_->FormKeyDown(key, shift);
}

void TFullScreenHost::TimerTick() {
    if (form_) {
        form_->TimerTick();
    }
}

const TRGBPicter& TFullScreenHost::Paint() {
    // Without a form the frame goes out as it is. The empty picture is static because the caller
    // receives a reference.
    if (form_ == nullptr || !frame_) {
        static const TRGBPicter kNothing;
        return frame_ ? *frame_ : kNothing;
    }
    // The form paints before pending_ is read, so anything it marks while painting is copied too.
    const TRGBPicter& play = form_->Paint();
    // What the form marked, on the screen and inside the play area (the
    // back buffer may be larger than the area it shows).
    const PixelBox area{offset_.X, offset_.Y, offset_.X + playSize_.X, offset_.Y + playSize_.Y};
    const PixelBox box = PixelBox{pending_.Left + offset_.X, pending_.Top + offset_.Y,
                                  pending_.Right + offset_.X, pending_.Bottom + offset_.Y}
                             .Within(area);
    // Emptied once the box is worked out, so that the next paint copies only what is marked after
    // this one.
    pending_ = {};
    DrawPicterInBox(offset_.X, offset_.Y, play, dmCopy, *frame_, box);
    return *frame_;
}

} // namespace pomarelle
