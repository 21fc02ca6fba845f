#pragma once

#include <cstdint>

#include "platform/Window.h"

namespace pomarelle {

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
