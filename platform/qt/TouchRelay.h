#pragma once

#include <optional>

#include <QEvent>
#include <QPoint>

#include "platform/FormEvents.h"

namespace pomarelle {

// Turns one finger on a touch screen into the form's pointer calls: the
// finger's press as a touch press, its moves as moves with the button held,
// its lifting (or a cancelled touch) as the release. Fingers that come down
// while one is on the glass are ignored, as a second mouse button is.
// Touch events it takes are accepted, so Qt makes no mouse events from them
// and nothing is handled twice.
class TouchRelay {
public:
    // True when the event was a touch event (taken, whatever the form did).
    bool Relay(IFormEvents* form, QEvent& event);

private:
    std::optional<int> finger_; // the id of the finger being followed
    QPoint last_;
};

} // namespace pomarelle
