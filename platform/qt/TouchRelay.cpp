/*
 * Follows one finger from press to release and passes it to a form as pointer calls. Relay returns
 * false for events that are not touches and otherwise goes through the event's points. finger_ and
 * last_ carry the finger's id and position from one event to the next.
 */
#include "platform/qt/TouchRelay.h"

#include <QTouchEvent>

namespace pomarelle {

bool TouchRelay::Relay(IFormEvents* form, QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd &&
        type != QEvent::TouchCancel) {
        return false;
    }
    event.accept();
    if (form == nullptr) {
        return true;
    }
    if (type == QEvent::TouchCancel) {
        // A cancel carries no position to use here, so the release goes to the last one seen.
        if (finger_) {
            finger_.reset();
            form->FormMouseUp(last_.x(), last_.y(), false);
        }
        return true;
    }
    for (const QEventPoint& point : static_cast<QTouchEvent&>(event).points()) {
        const QPoint at = point.position().toPoint();
        if (!finger_) {
            if (point.state() == QEventPoint::Pressed) {
                finger_ = point.id();
                last_ = at;
                form->FormTouchDown(at.x(), at.y());
            }
            continue;
        }
        if (point.id() != *finger_) {
            continue;
        }
        const bool moved = at != last_;
        last_ = at;
        if (point.state() == QEventPoint::Released) {
            // A finger may lift somewhere its last move did not report.
            if (moved) {
                form->FormMouseMove(at.x(), at.y(), true);
            }
            // Cleared before the call, so a form that re-enters Relay finds no finger followed.
            finger_.reset();
            form->FormMouseUp(at.x(), at.y(), false);
        } else if (point.state() == QEventPoint::Updated && moved) {
            form->FormMouseMove(at.x(), at.y(), true);
        }
    }
    return true;
}

} // namespace pomarelle
