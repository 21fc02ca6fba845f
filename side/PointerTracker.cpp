#include "side/PointerTracker.h"

#include "scene/LayerDrawing.h"
#include "side/TitleStripReach.h"

namespace pomarelle {

namespace {

bool IsButton(const TLayer* layer) {
    return layer != nullptr && (layer->Flags & lfButton) != 0;
}

// Counts a drag step for as long as it runs, so that a pointer move the
// toolkit delivers from inside the window move does not move it again.
class DragDepthScope {
public:
    explicit DragDepthScope(std::int32_t& depth) : depth_(depth) { ++depth_; }
    ~DragDepthScope() { --depth_; }
    DragDepthScope(const DragDepthScope&) = delete;
    DragDepthScope& operator=(const DragDepthScope&) = delete;
    bool Outermost() const { return depth_ == 1; }

private:
    std::int32_t& depth_;
};

} // namespace

TPointerTracker::TPointerTracker(IWindow& window, ITimer& timer, const TListOfImages& pictures,
                                 IPointerTarget& target)
    : window_(window), timer_(timer), pictures_(pictures), target_(target) {}

bool TPointerTracker::Press(std::int32_t x, std::int32_t y, bool leftHeld) {
    // Another button pressed while the left one is held arrives with the
    // left bit set too; taking it as a new press would restart a drag.
    if (!leftHeld || leftDown_) {
        return false;
    }
    leftDown_ = true;
    const Point window = window_.ScreenPosition();
    dragAnchor_ = {x + window.X, y + window.Y};
    timer_.Stop();
    pressed_ = target_.LayerAt(x, y);
    if (IsButton(pressed_)) {
        SetLayerState(pressed_, lsDown, pictures_);
        // A drag area shows no picture: pressing it needs no repaint.
        if (pressed_->Image != -1) {
            target_.LookChanged(*pressed_);
        }
    }
    return true;
}

void TPointerTracker::DragWindow() {
    const DragDepthScope depth(dragDepth_);
    const Point pointer = window_.PointerScreenPosition();
    if (depth.Outermost()) {
        DragWindowBy(window_, pointer, dragAnchor_, target_.DragBand(*pressed_));
    }
}

bool TPointerTracker::FollowPress(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (!leftHeld) {
        leftDown_ = false; // a release that never reached the window
    }
    if (!IsButton(pressed_)) {
        return false;
    }
    if (pressed_->Id == kDragWindowId) {
        DragWindow();
        return true;
    }
    const std::int32_t wanted = target_.LayerAt(x, y) == pressed_ ? lsDown : lsUp;
    if (wanted != pressed_->State) {
        SetLayerState(pressed_, wanted, pictures_);
        target_.LookChanged(*pressed_);
        window_.SetPointerShape(wanted == lsDown ? PointerShape::PointingHand : PointerShape::None);
    }
    return false;
}

void TPointerTracker::Hover(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (leftHeld) {
        return; // hover looks wait until the button is let go
    }
    TLayer* hit = target_.LayerAt(x, y);
    if (hit == hovered_) {
        return;
    }
    Leave(hovered_);
    Enter(hit);
    target_.HoverMoved(hovered_, hit);
    hovered_ = hit;
}

TLayer* TPointerTracker::Release(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (!leftHeld) {
        leftDown_ = false;
    }
    if (!IsButton(pressed_) || leftHeld) {
        return nullptr;
    }
    TLayer* button = pressed_;
    TLayer* clicked = nullptr;
    if (target_.LayerAt(x, y) == button) {
        // The command may rebuild lists or close windows; the button itself
        // belongs to a list that never changes.
        target_.Clicked(*button);
        Enter(button);
        hovered_ = button;
        clicked = button;
    }
    pressed_ = nullptr;
    return clicked;
}

void TPointerTracker::TimerTick() {
    const Point pointer = window_.PointerScreenPosition();
    const Point window = window_.ScreenPosition();
    TLayer* hit = target_.LayerAt(pointer.X - window.X, pointer.Y - window.Y);
    if (hit == hovered_) {
        return;
    }
    TLayer* left = hovered_;
    Leave(left);
    if (IsButton(left)) {
        target_.LookChanged(*left);
    }
    timer_.Stop();
    hovered_ = nullptr;
}

void TPointerTracker::Enter(TLayer* layer) {
    if (layer == nullptr) {
        return;
    }
    if (IsButton(layer)) {
        SetLayerState(layer, lsHot, pictures_);
        if (layer->Id != kDragWindowId) {
            window_.SetPointerShape(PointerShape::PointingHand);
        }
    }
    // Pointer moves stop once the pointer leaves the window: the timer is
    // what notices that and takes the hot look away again.
    timer_.Start();
    target_.EnteredLayer(*layer);
}

void TPointerTracker::Leave(TLayer* layer) {
    if (layer == nullptr) {
        return;
    }
    if (IsButton(layer)) {
        SetLayerState(layer, lsUp, pictures_);
    }
    window_.SetPointerShape(PointerShape::None);
    timer_.Stop();
    target_.LeftLayer(*layer);
}

} // namespace pomarelle
