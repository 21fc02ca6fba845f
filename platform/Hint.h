#pragma once

#include <string>

#include "platform/Window.h"

namespace pomarelle {

// The small hint window that names what the pointer rests on.
class IHint {
public:
    virtual ~IHint() = default;
    // Shows the text with its top-left corner at a screen position, in the
    // hint colour, wrapped at 400 pixels.
    virtual void Show(const std::string& text, Point screenTopLeft) = 0;
    virtual void Hide() = 0;
};

} // namespace pomarelle
