#include "side/SideFrame.h"

#include "engine/Drawing.h"
#include "scene/LayerDrawing.h"
#include "side/TitleStripReach.h"

namespace pomarelle {

namespace {

bool IsButton(const TLayer* layer) {
    return layer != nullptr && (layer->Flags & lfButton) != 0;
}

// Counts a drag step for as long as it runs, so that a pointer move the
// toolkit delivers from inside the window move does not move it again.
class MoveGuardScope {
public:
    explicit MoveGuardScope(std::int32_t& guard) : guard_(guard) { ++guard_; }
    ~MoveGuardScope() { --guard_; }
    MoveGuardScope(const MoveGuardScope&) = delete;
    MoveGuardScope& operator=(const MoveGuardScope&) = delete;
    bool Outermost() const { return guard_ == 1; }

private:
    std::int32_t& guard_;
};

} // namespace

TSideFrame::TSideFrame(SideFramePorts ports, IFrameButtons& buttons, std::int32_t width,
                       std::int32_t height, Rect owner, const std::vector<TFramePicture>& pictures)
    : ports_(ports), buttons_(buttons), width_(RoundDownToFour(width)),
      height_(RoundDownToFour(height)) {
    ports_.Window.SetClientSize(width_, height_);
    ports_.Window.MoveTo(CentredOver(owner, width_, height_));
    ports_.Timer.Stop();

    pictures_ = std::make_unique<TListOfImages>(ports_.Messages);
    pictures_->Scale = 1.0; // side windows keep their size when the play window is scaled
    presenter_ = std::make_unique<TGraphicsEx>(width_, height_);
    layers_ = std::make_unique<TListOfLayers>(*pictures_);

    layers_->AddFrame(0, 0, width_, height_);
    for (const TFramePicture& picture : pictures) {
        const std::int32_t image = pictures_->LoadImage(picture.Name);
        layers_->AddLayer(picture.Left, picture.Top, image, dmCopy, lfStatic);
    }
    layers_->AddHotArea(0, 0, width_, height_, kDragWindowId);
    // No down picture: the pressed look is the red cross of the hot look.
    closeButton_ = layers_->AddButton(width_ - kCloseButtonRightInset, kCloseButtonTop,
                                      "SmlButton47", "SmlButton48", "", kCloseButtonId, 0, dmKeyed);
    Render();
}

TSideFrame::~TSideFrame() {
    ports_.Timer.Stop();
}

Point TSideFrame::CentredOver(Rect owner, std::int32_t width, std::int32_t height) {
    const std::int32_t ownerWidth = owner.Right - owner.Left;
    const std::int32_t ownerHeight = owner.Bottom - owner.Top;
    return Point{owner.Left + (ownerWidth - width) / 2, owner.Top + (ownerHeight - height) / 2};
}

ShapePiece TSideFrame::Shape() const {
    return ShapePiece{ShapePiece::Kind::RoundedRectangle, ShapePiece::Combine::Start,
                      Rect{0, 0, width_, height_}, kCornerSize, kCornerSize};
}

void TSideFrame::Render() {
    RenderLayers(presenter_->Picter(), *layers_);
}

void TSideFrame::MarkDirty() {
    bufferDirty_ = true;
    ports_.Window.InvalidateAll();
}

TLayer* TSideFrame::LayerAt(std::int32_t x, std::int32_t y) const {
    return layers_->LayerAt(x, y, false);
}

Rect TSideFrame::TitleBand() const {
    return Rect{0, 0, width_, 2 * closeButton_->Top + closeButton_->Height};
}

void TSideFrame::FormShow() {
    ports_.Window.SetShape({Shape()});
}

const TRGBPicter& TSideFrame::Paint() {
    if (bufferDirty_) {
        Render();
        bufferDirty_ = false;
    }
    return presenter_->Picter();
}

void TSideFrame::FormMouseDown(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (!leftHeld) {
        return;
    }
    const Point window = ports_.Window.ScreenPosition();
    dragAnchor_ = Point{x + window.X, y + window.Y};
    ports_.Timer.Stop();
    pressedLayer_ = LayerAt(x, y);
    if (IsButton(pressedLayer_)) {
        SetLayerState(pressedLayer_, lsDown, *pictures_);
        // The drag area shows no picture: pressing it needs no repaint.
        if (pressedLayer_->Image != -1) {
            MarkDirty();
        }
    }
}

void TSideFrame::DragStep() {
    const MoveGuardScope guard(moveGuard_);
    const Point pointer = ports_.Window.PointerScreenPosition();
    if (guard.Outermost()) {
        DragWindowBy(ports_.Window, pointer, dragAnchor_, TitleBand());
    }
}

void TSideFrame::FormMouseMove(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (IsButton(pressedLayer_)) {
        if (pressedLayer_->Id == kDragWindowId) {
            DragStep();
            return;
        }
        const std::int32_t wanted = LayerAt(x, y) == pressedLayer_ ? lsDown : lsUp;
        if (wanted != pressedLayer_->State) {
            SetLayerState(pressedLayer_, wanted, *pictures_);
            MarkDirty();
            ports_.Window.SetPointerShape(wanted == lsDown ? PointerShape::PointingHand
                                                           : PointerShape::None);
        }
    }
    if (leftHeld) {
        return; // hover looks wait until the button is let go
    }
    TLayer* hit = LayerAt(x, y);
    if (hit == hoveredLayer_) {
        return;
    }
    LeaveLayer(hoveredLayer_);
    EnterLayer(hit);
    MarkDirty();
    hoveredLayer_ = hit;
}

void TSideFrame::LeaveLayer(TLayer* layer) {
    if (layer == nullptr) {
        return;
    }
    if (IsButton(layer)) {
        SetLayerState(layer, lsUp, *pictures_);
    }
    ports_.Window.SetPointerShape(PointerShape::None);
    ports_.Timer.Stop();
}

void TSideFrame::EnterLayer(TLayer* layer) {
    if (layer == nullptr) {
        return;
    }
    if (IsButton(layer)) {
        SetLayerState(layer, lsHot, *pictures_);
        if (layer->Id != kDragWindowId) {
            ports_.Window.SetPointerShape(PointerShape::PointingHand);
        }
    }
    // Pointer moves stop once the pointer leaves the window: the timer is
    // what notices that and takes the hot look away again.
    ports_.Timer.Start();
}

void TSideFrame::TimerTick() {
    const Point pointer = ports_.Window.PointerScreenPosition();
    const Point window = ports_.Window.ScreenPosition();
    TLayer* hit = LayerAt(pointer.X - window.X, pointer.Y - window.Y);
    if (hit == hoveredLayer_) {
        return;
    }
    const bool wasButton = IsButton(hoveredLayer_);
    LeaveLayer(hoveredLayer_);
    if (wasButton) {
        MarkDirty();
    }
    ports_.Timer.Stop();
    hoveredLayer_ = nullptr;
}

void TSideFrame::FormMouseUp(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (!IsButton(pressedLayer_) || leftHeld) {
        return;
    }
    TLayer* pressed = pressedLayer_;
    if (LayerAt(x, y) == pressed) {
        if (pressed->Id == kCloseButtonId) {
            // Ends the window like Cancel, without the Cancel button's own work.
            ports_.Window.Close();
        }
        EnterLayer(pressed);
        hoveredLayer_ = pressed;
    }
    pressedLayer_ = nullptr;
}

bool TSideFrame::FormKeyDown(std::int32_t key, KeyShift /*shift*/) {
    switch (key) {
    case vkEscape:
        buttons_.ClickCancel();
        return true;
    case vkReturn:
        buttons_.ClickDefault();
        return true;
    default:
        return false;
    }
}

} // namespace pomarelle
