#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GraphicsEx.h"
#include "engine/ListOfImages.h"
#include "platform/FormEvents.h"
#include "platform/Messages.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "scene/ListOfLayers.h"
#include "side/PointerTracker.h"

namespace pomarelle {

// Everything a side window's frame asks of the desktop.
struct SideFramePorts {
    IWindow& Window;
    ITimer& Timer;
    IMessages& Messages;
};

// A picture drawn into the frame between the panel and the drag area.
struct TFramePicture {
    std::string Name;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
};

// The buttons of the window's own controls that keys stand for.
class IFrameButtons {
public:
    virtual ~IFrameButtons() = default;
    virtual void ClickDefault() = 0; // Enter
    virtual void ClickCancel() = 0;  // Escape
};

// The drawn frame that both side windows share: a bevelled panel over the
// whole window, optional pictures, a drag area, a close button with hover and
// press looks, a rounded shape with a black outline. It owns its own picture
// list (never scaled), layer list and back buffer for as long as the window
// lives, so the play window's lists are never touched.
class TSideFrame : public IFormEvents, private IPointerTarget {
public:
    static constexpr std::int32_t kCornerSize = 30;
    static constexpr std::int32_t kCloseButtonId = 3;
    static constexpr std::int32_t kDragWindowId = pomarelle::kDragWindowId;
    static constexpr std::int32_t kCloseButtonRightInset = 24;
    static constexpr std::int32_t kCloseButtonTop = 4;

    // The back buffer is presented straight from its rows, which needs a
    // width that is a multiple of 4; the height follows for symmetry.
    static constexpr std::int32_t RoundDownToFour(std::int32_t size) { return size & ~3; }

    // Sizes the window (rounded down to multiples of 4), centres it over the
    // owner's rectangle and renders the frame once.
    TSideFrame(SideFramePorts ports, IFrameButtons& buttons, std::int32_t width,
               std::int32_t height, Rect owner, const std::vector<TFramePicture>& pictures);
    ~TSideFrame() override;
    TSideFrame(const TSideFrame&) = delete;
    TSideFrame& operator=(const TSideFrame&) = delete;

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    // Where the window goes: centred over the owner, truncated toward zero.
    static Point CentredOver(Rect owner, std::int32_t width, std::int32_t height);

    // The band along the top that a drag keeps on the screen: the close
    // button's row, the part of the window a child takes hold of.
    Rect TitleBand() const;
    // The shape given when the window shows.
    ShapePiece Shape() const;
    // The one-pixel black outline the host draws after presenting the
    // buffer: corners inclusive, the same corner size as the shape.
    Rect Outline() const { return Rect{0, 0, width_ - 1, height_ - 1}; }

    // IFormEvents
    void FormShow() override;
    void FormMouseDown(std::int32_t x, std::int32_t y, bool leftHeld) override;
    void FormMouseMove(std::int32_t x, std::int32_t y, bool leftHeld) override;
    void FormMouseUp(std::int32_t x, std::int32_t y, bool leftHeld) override;
    bool FormKeyDown(std::int32_t key, KeyShift shift) override;
    void TimerTick() override;
    const TRGBPicter& Paint() override;

    // For tests and hosts: the layers and state as the events left them.
    const TListOfLayers& Layers() const { return *layers_; }
    const TListOfImages& Pictures() const { return *pictures_; }
    TLayer* CloseButton() const { return closeButton_; }
    const TLayer* PressedLayer() const { return pointer_.Pressed(); }
    const TLayer* HoveredLayer() const { return pointer_.Hovered(); }
    bool BufferDirty() const { return bufferDirty_; }

private:
    void Render();
    void MarkDirty();

    // IPointerTarget
    TLayer* LayerAt(std::int32_t x, std::int32_t y) const override;
    void LookChanged(const TLayer&) override { MarkDirty(); }
    void HoverMoved(const TLayer*, const TLayer*) override { MarkDirty(); }
    Rect DragBand(const TLayer&) const override { return TitleBand(); }
    void EnteredLayer(const TLayer&) override {}
    void LeftLayer(const TLayer&) override {}
    void Clicked(TLayer& button) override;

    SideFramePorts ports_;
    IFrameButtons& buttons_;
    std::int32_t width_;
    std::int32_t height_;
    std::unique_ptr<TListOfImages> pictures_;
    TPointerTracker pointer_;
    std::unique_ptr<TGraphicsEx> presenter_;
    std::unique_ptr<TListOfLayers> layers_;
    TLayer* closeButton_ = nullptr;
    bool bufferDirty_ = false;
};

} // namespace pomarelle
