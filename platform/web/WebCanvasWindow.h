#pragma once

#include <cstdint>
#include <vector>

#include "platform/FormEvents.h"
#include "platform/Window.h"
#include "platform/web/WebTimer.h"

namespace pomarelle {

// The play form shown in the page's <canvas>: the form's window requests
// become canvas calls, and marked areas are presented on the next animation
// frame, each converted once from the back buffer's BGR rows to RGBA.
class WebCanvasWindow : public IWindow {
public:
    WebCanvasWindow() : timer_(form_) {}

    void Host(IFormEvents* form) { form_ = form; }
    ITimer& Timer() { return timer_; }
    // The pointer's last place in client pixels; the page reports it with
    // every pointer event.
    void PointerAt(Point client) { pointer_ = client; }
    // Composes what was marked and puts it on the canvas.
    void Present();

    void Invalidate(const Rect& area) override;
    void InvalidateAll() override;
    void RepaintNow() override { Present(); }
    Point ScreenPosition() const override { return position_; }
    void MoveTo(Point screenPosition) override;
    void SetClientSize(std::int32_t width, std::int32_t height) override;
    void SetShape(const std::vector<ShapePiece>& pieces) override;
    void SetPointerShape(PointerShape shape) override;
    PointerShape CurrentPointerShape() const override { return pointerShape_; }
    Point PointerScreenPosition() const override;
    Rect ScreenArea() const override;
    // A page cannot close its own tab: the toy stays on show.
    void Close() override {}

private:
    void Mark(Rect area);

    IFormEvents* form_ = nullptr;
    WebTimer timer_;
    Point position_;
    Point size_;
    Point pointer_;
    PointerShape pointerShape_ = PointerShape::None;
    // The areas not yet presented; overlapping ones are joined.
    std::vector<Rect> marked_;
    std::vector<std::uint8_t> rgba_; // one frame's worth, kept between presents
    bool frameAsked_ = false;
};
} // namespace pomarelle
