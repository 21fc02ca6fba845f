/*
 * Keeps at most one page timer: an id of 0 means stopped, so a repeated Start() or Stop() changes
 * nothing.
 */
#include "platform/web/WebTimer.h"

#include "platform/web/PageBridge.h"

namespace pomarelle {

void WebTimer::Start() {
    if (id_ == 0) {
        id_ = page::StartTimer(kTimerPeriodMs, this);
    }
}

void WebTimer::Stop() {
    if (id_ != 0) {
        page::StopTimer(id_);
        id_ = 0;
    }
}

// form_ refers to the owner's pointer, so each tick sees its present value, null included.
void WebTimer::Tick() {
    if (form_ != nullptr) {
        form_->TimerTick();
    }
}

} // namespace pomarelle
