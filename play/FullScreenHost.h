#pragma once

#include <cstdint>
#include <memory>

#include "engine/Drawing.h"
#include "engine/RGBPicter.h"
#include "platform/FormEvents.h"
#include "platform/Window.h"

namespace pomarelle {

// Shows a form's window centred on a whole screen, the area around it in the
// panel colour. To the form it is the form's window: client coordinates stay
// the form's own, the window's place is the play area's place on the screen,
// and moving or shaping the window does nothing (the title drag is inert).
// To the real window it is the form: pointer events are moved into the play
// area, and each paint copies what the form marked into a screen-sized frame
// that the real window presents.
class TFullScreenHost : public IWindow, public IFormEvents {
public:
    TFullScreenHost(IWindow& window, std::int32_t screenWidth, std::int32_t screenHeight);

    // The form that this host shows; events before it are dropped.
    void Host(IFormEvents& form) { form_ = &form; }
    // The play area's top-left corner in the real window.
    Point Offset() const { return offset_; }
    const TRGBPicter& Frame() const { return *frame_; }

    // IWindow, as the form sees it
    void Invalidate(const Rect& area) override;
    void InvalidateAll() override;
    void RepaintNow() override { window_.RepaintNow(); }
    Point ScreenPosition() const override;
    void MoveTo(Point) override {}
    void SetClientSize(std::int32_t width, std::int32_t height) override;
    void SetShape(const std::vector<ShapePiece>&) override {}
    void SetPointerShape(PointerShape shape) override { window_.SetPointerShape(shape); }
    PointerShape CurrentPointerShape() const override { return window_.CurrentPointerShape(); }
    Point PointerScreenPosition() const override { return window_.PointerScreenPosition(); }
    Rect ScreenArea() const override { return window_.ScreenArea(); }
    void Close() override { window_.Close(); }

    // IFormEvents, as the real window delivers them
    void FormShow() override;
    void FormMouseDown(std::int32_t x, std::int32_t y, bool leftHeld) override;
    void FormMouseMove(std::int32_t x, std::int32_t y, bool leftHeld) override;
    void FormMouseUp(std::int32_t x, std::int32_t y, bool leftHeld) override;
    void FormTouchDown(std::int32_t x, std::int32_t y) override;
    bool FormKeyDown(std::int32_t key, KeyShift shift) override;
    void TimerTick() override;
    const TRGBPicter& Paint() override;
    bool FormCloseQuery() override { return form_ == nullptr || form_->FormCloseQuery(); }

private:
    IWindow& window_;
    IFormEvents* form_ = nullptr;
    std::int32_t screenWidth_, screenHeight_;
    Point offset_;
    Point playSize_;
    // The whole screen as shown; the play area is copied into it.
    PicterPtr frame_;
    // The part of the play area, in its own pixels, to copy at the next paint.
    PixelBox pending_;
};

} // namespace pomarelle
