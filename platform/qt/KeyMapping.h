#pragma once

#include <cstdint>
#include <optional>

#include <Qt>

#include "platform/FormEvents.h"

namespace pomarelle {

// The virtual key code the logic reads for a Qt key: letters as their
// upper-case ASCII code, digits as theirs, F1 to F12 as 112 to 123, Enter,
// Escape, Tab, Backspace, space, Page Up and the arrows as their usual codes. None for
// keys the logic has no code for; those go back to Qt unchanged.
std::optional<std::int32_t> VirtualKeyFor(int qtKey);

KeyShift ShiftFor(Qt::KeyboardModifiers modifiers);

} // namespace pomarelle
