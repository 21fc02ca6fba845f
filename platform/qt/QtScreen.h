#pragma once

#include "platform/Window.h"

namespace pomarelle {

// The primary screen as Qt sees it; the maximised area leaves out panels and docks.
class QtScreen : public IScreen {
public:
    std::int32_t Width() const override;
    std::int32_t Height() const override;
    std::int32_t MaximizedWidth() const override;
    std::int32_t MaximizedHeight() const override;
};

} // namespace pomarelle
