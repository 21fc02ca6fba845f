/*
 * Passes Qt pointer and key events on to a form and paints the form's buffer through a QPainter.
 */
#include "platform/qt/FormEventRelay.h"

#include <QImage>

#include "engine/RGBPicter.h"
#include "platform/qt/KeyMapping.h"

namespace pomarelle {

void RelayPointer(IFormEvents& form, PointerAction action, const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    // These are the buttons still down after the event, so the left button's own release arrives
    // as false.
    const bool leftHeld = event.buttons().testFlag(Qt::LeftButton);
    switch (action) {
    case PointerAction::Press:
        form.FormMouseDown(at.x(), at.y(), leftHeld);
        break;
    case PointerAction::Move:
        form.FormMouseMove(at.x(), at.y(), leftHeld);
        break;
    case PointerAction::Release:
        form.FormMouseUp(at.x(), at.y(), leftHeld);
        break;
    }
}

bool RelayKey(IFormEvents& form, const QKeyEvent& event) {
    const auto key = VirtualKeyFor(event.key());
    // A key without a mapping returns false and never reaches the form.
    return key && form.FormKeyDown(*key, ShiftFor(event.modifiers()));
}

void PresentBuffer(QPainter& painter, const TRGBPicter& buffer, const QRegion& region) {
    if (buffer.Pixels.empty() || buffer.Width <= 0 || buffer.Height <= 0) {
        return;
    }
    // The image only borrows the pixels, so the buffer must stay put until the drawing is done.
    // Without a stride, QImage takes rows as 4-byte aligned and would read 15-byte rows as 16.
    const QImage frame(buffer.Pixels.data(), buffer.Width, buffer.Height,
                       static_cast<qsizetype>(buffer.RowBytes()), QImage::Format_BGR888);
    for (const QRect& rect : region) {
        painter.drawImage(rect, frame, rect);
    }
}

} // namespace pomarelle
