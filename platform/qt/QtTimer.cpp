#include "platform/qt/QtTimer.h"

namespace pomarelle {

QtTimer::QtTimer(std::function<void()> onTick, QObject* parent) : QObject(parent) {
    timer_.setInterval(kTimerPeriodMs);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, [tick = std::move(onTick)] { tick(); });
}

void QtTimer::Start() {
    // QTimer::start restarts a running timer; the logic wants it to keep its period.
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void QtTimer::Stop() {
    timer_.stop();
}

bool QtTimer::Running() const {
    return timer_.isActive();
}

} // namespace pomarelle
