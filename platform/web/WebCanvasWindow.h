#pragma once

#include <cstdint>
#include <vector>

#include "platform/FormEvents.h"
#include "platform/Timer.h"
#include "platform/Window.h"

namespace pomarelle {

// The form's repeating timer on the page's setInterval.
class WebTimer : public ITimer {
public:
    explicit WebTimer(IFormEvents*& form) : form_(form) {}
    ~WebTimer() override { Stop(); }
    void Start() override;
    void Stop() override;
    bool Running() const override { return id_ != 0; }
    void Tick();

private:
    IFormEvents*& form_;
    std::int32_t id_ = 0;
};

// One form shown in a <canvas> of the page: the form's window requests
// become canvas calls, and marked areas are presented on the next animation
// frame, each converted once from the back buffer's BGR rows to RGBA.
class WebCanvasWindow : public IWindow {
public:
    explicit WebCanvasWindow(std::int32_t canvas) : canvas_(canvas), timer_(form_) {}

    void Host(IFormEvents* form) { form_ = form; }
    IFormEvents* Hosted() const { return form_; }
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
    void Close() override;

    bool Closed() const { return closed_; }

private:
    void Mark(Rect area);

    std::int32_t canvas_;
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
    bool closed_ = false;
};

// The screen the page stands for: the toy is laid out for a 1024 x 768
// screen, at full size, and the page scales the canvas to the viewport.
class WebScreen : public IScreen {
public:
    static constexpr std::int32_t kWidth = 1024;
    static constexpr std::int32_t kHeight = 768;
    std::int32_t Width() const override { return kWidth; }
    std::int32_t Height() const override { return kHeight; }
    std::int32_t MaximizedWidth() const override { return kWidth; }
    std::int32_t MaximizedHeight() const override { return kHeight; }
};

} // namespace pomarelle
