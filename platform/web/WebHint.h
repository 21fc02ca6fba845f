#pragma once

#include "platform/Hint.h"
#include "platform/Window.h"

namespace pomarelle {

// The hint: a small element that the page places over the canvas.
class WebHint : public IHint {
public:
    explicit WebHint(const IWindow& window) : window_(window) {}
    void Show(const std::string& text, Point screenTopLeft) override;
    void Hide() override;

private:
    const IWindow& window_; // relates screen positions to the canvas
};

} // namespace pomarelle
