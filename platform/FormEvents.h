#pragma once

#include <cstdint>

#include "platform/Window.h"

namespace pomarelle {

struct TRGBPicter;

// Modifier keys held with a key press.
struct KeyShift {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// Virtual key codes the logic reads: letters are their upper-case ASCII code.
enum VirtualKey : std::int32_t {
    vkBack = 8,
    vkTab = 9,
    vkReturn = 13,
    vkEscape = 27,
    vkSpace = 32,
    vkPrior = 33, // Page Up
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
    vkDelete = 46,
    vkF1 = 112,
    vkF4 = 115,
};

// What a window host delivers to the logic of the form it shows. The host
// turns toolkit events into these calls and does nothing else with them.
class IFormEvents {
public:
    virtual ~IFormEvents() = default;
    virtual void FormShow() = 0;
    virtual void FormMouseDown(std::int32_t x, std::int32_t y, bool leftHeld) = 0;
    virtual void FormMouseMove(std::int32_t x, std::int32_t y, bool leftHeld) = 0;
    virtual void FormMouseUp(std::int32_t x, std::int32_t y, bool leftHeld) = 0;
    // A finger put down: the pointer comes there and presses, as the mouse
    // would; a form may announce what is under it at once, since a finger
    // never rests there first. Its moves and lifting come as the mouse's.
    virtual void FormTouchDown(std::int32_t x, std::int32_t y) {
        FormMouseMove(x, y, false);
        FormMouseDown(x, y, true);
    }
    // True when the key was used.
    virtual bool FormKeyDown(std::int32_t key, KeyShift shift) = 0;
    virtual void TimerTick() = 0;
    // Composes the back buffer if needed and gives it to the host to present
    // 1:1 at the window's origin (only the area the toolkit asks for).
    virtual const TRGBPicter& Paint() = 0;
    // Whether the window may close now, however it was asked to (its own
    // close command or the desktop's).
    virtual bool FormCloseQuery() { return true; }
};

} // namespace pomarelle
