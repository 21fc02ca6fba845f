#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "platform/FormEvents.h"

namespace pomarelle {

// Turns Qt's pointer and key events into a form's calls, and presents a
// form's back buffer; shared by every window that hosts a form.

enum class PointerAction { Press, Move, Release };
void RelayPointer(IFormEvents& form, PointerAction action, const QMouseEvent& event);

// True when the form used the key; an unused key goes back to Qt.
bool RelayKey(IFormEvents& form, const QKeyEvent& event);

// Draws the asked-for area of a buffer 1:1 at the widget's origin, from a
// view of the buffer's own storage (no copy; the stride given explicitly
// because rows carry no padding). Converting the whole frame costs
// milliseconds, so only the region is drawn.
void PresentBuffer(QPainter& painter, const TRGBPicter& buffer, const QRegion& region);

} // namespace pomarelle
