/*
 * Draws a side window into its own back buffer and passes the window's events on. Mouse and timer
 * events go to pointer_, which answers through the IPointerTarget methods; a changed look only
 * marks the buffer dirty, and the next Paint draws it. Keys bypass the tracker and go to buttons_.
 * The constructor must build the layers before events arrive, since the handlers use them without
 * null checks.
 */
#include "side/SideFrame.h"

#include "engine/Drawing.h"
#include "scene/LayerDrawing.h"

namespace pomarelle {

// The pointer tracker is given *pictures_, so pictures_ has to stay declared before pointer_ in
// the class: members are initialised in that order. The rounded size is used from here on, so 403
// x 302 gives a window, buffer and panel of 400 x 300.
TSideFrame::TSideFrame(SideFramePorts ports, IFrameButtons& buttons, std::int32_t width,
                       std::int32_t height, Rect owner, const std::vector<TFramePicture>& pictures)
    : ports_(ports), buttons_(buttons), width_(RoundDownToFour(width)),
      height_(RoundDownToFour(height)), pictures_(std::make_unique<TListOfImages>(ports.Messages)),
      pointer_(ports.Window, ports.Timer, *pictures_, *this) {
    ports_.Window.SetClientSize(width_, height_);
    ports_.Window.MoveTo(CentredOver(owner, width_, height_));
    ports_.Timer.Stop();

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

// An owner spanning 0 to 1024 and a width of 400 give 0 + 624 / 2 = 312. A window wider than its
// owner gets a negative offset: 100 against 103 gives -3 / 2 = -1.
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

// Leaves the same gap below the close button as above it: with Top at 4 and a height of 20 the
// band is 4 + 20 + 4 = 28 pixels high.
Rect TSideFrame::TitleBand() const {
    return Rect{0, 0, width_, 2 * closeButton_->Top + closeButton_->Height};
}

void TSideFrame::FormShow() {
    ports_.Window.SetShape({Shape()});
}

const TRGBPicter& TSideFrame::Paint() {
    // However many changes came since the last paint, they cost one rendering here.
    if (bufferDirty_) {
        Render();
        bufferDirty_ = false;
    }
    return presenter_->Picter();
}

void TSideFrame::FormMouseDown(std::int32_t x, std::int32_t y, bool leftHeld) {
    pointer_.Press(x, y, leftHeld);
}

void TSideFrame::FormMouseMove(std::int32_t x, std::int32_t y, bool leftHeld) {
    // A move that belongs to a press must not change the hover as well, so Hover runs only when
    // FollowPress declines it.
    if (!pointer_.FollowPress(x, y, leftHeld)) {
        pointer_.Hover(x, y, leftHeld);
    }
}

void TSideFrame::FormMouseUp(std::int32_t x, std::int32_t y, bool leftHeld) {
    pointer_.Release(x, y, leftHeld);
}

void TSideFrame::TimerTick() {
    pointer_.TimerTick();
}

void TSideFrame::Clicked(TLayer& button) {
    if (button.Id == kCloseButtonId) {
        // Ends the window like Cancel, without the Cancel button's own work.
        ports_.Window.Close();
    }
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
