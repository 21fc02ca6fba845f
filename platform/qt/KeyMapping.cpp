/*
 * Translates Qt key presses and modifiers into the codes the logic reads, by range where Qt's
 * numbering runs in step and by table elsewhere.
 */
#include "platform/qt/KeyMapping.h"

namespace pomarelle {

std::optional<std::int32_t> VirtualKeyFor(int qtKey) {
    // Qt reports letters as their upper-case code whatever Shift or Caps Lock do.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        // Qt numbers these keys by their ASCII codes, so Key_A is already 65.
        return qtKey;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        // Qt's function keys are consecutive: F5 lies 4 past F1 and gives 112 + 4 = 116.
        return vkF1 + (qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vkReturn;
    case Qt::Key_Escape:
        return vkEscape;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own.
    case Qt::Key_Backtab: // Shift+Tab, with Shift among the modifiers
        return 9;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_PageUp:
        return 33;
    default:
        return std::nullopt;
    }
}

KeyShift ShiftFor(Qt::KeyboardModifiers modifiers) {
    return KeyShift{modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
                    modifiers.testFlag(Qt::AltModifier)};
}

} // namespace pomarelle
