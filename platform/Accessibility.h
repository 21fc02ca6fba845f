#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace pomarelle {

// What an assistive technology is told a control is.
enum class AccessibleRole { Button, Graphic };

// One control of a window as a screen reader sees it: its name (what the
// hint says, without a shortcut), what kind of control it is, where it
// stands in client pixels, and whether it can be used now.
struct AccessibleItem {
    std::string Name;
    AccessibleRole Role = AccessibleRole::Button;
    Rect Place;
    bool Enabled = true;
    bool operator==(const AccessibleItem&) const = default;
};

// The controls a window shows, read by the host whenever an assistive
// technology asks.
class IAccessibleView {
public:
    virtual ~IAccessibleView() = default;
    virtual std::vector<AccessibleItem> AccessibleItems() const = 0;
    // The index of the item the keyboard focus is on, or -1.
    virtual std::int32_t FocusedItem() const = 0;
};

// What the logic tells the host when its controls change.
class IAccessibilityListener {
public:
    virtual ~IAccessibilityListener() = default;
    // The keyboard focus moved to that item (-1: to none).
    virtual void FocusMoved(std::int32_t item) = 0;
    // Items came or went (stickers added or removed, another fruit on show).
    virtual void ItemsChanged() = 0;
};

} // namespace pomarelle
