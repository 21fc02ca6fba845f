#include "platform/qt/FramePacer.h"

#include <algorithm>
#include <cmath>

#include <QScreen>

namespace pomarelle {

FramePacer::FramePacer(int frameMs, std::function<void()> due, QObject* parent)
    : QObject(parent), frameMs_(std::max(frameMs, 0)), due_(std::move(due)) {
    timer_.setSingleShot(true);
    // A coarse timer may fire a frame late or early by a few milliseconds.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FramePacer::Due);
}

void FramePacer::Mark(const QRect& area) {
    if (area.isEmpty()) {
        return;
    }
    AddBox(area);
    if (timer_.isActive()) {
        return; // the present already asked for takes this area too
    }
    const qint64 wait = WaitMs();
    if (wait == 0) {
        // After the events at hand: a burst of marks from one pass of the
        // event loop still shares one present.
        QMetaObject::invokeMethod(this, &FramePacer::Due, Qt::QueuedConnection);
        timer_.start(frameMs_); // keeps further marks from asking again
    } else {
        timer_.start(int(wait + frameMs_ / 2));
    }
}

qint64 FramePacer::WaitMs() const {
    const qint64 since = sincePresent_.isValid() ? sincePresent_.elapsed() : frameMs_;
    return std::max<qint64>(frameMs_ - since, 0);
}

void FramePacer::EventHandled() {
    if (boxCount_ > 0 && WaitMs() == 0) {
        timer_.stop();
        due_();
    }
}

void FramePacer::AddBox(const QRect& area) {
    for (int i = 0; i < boxCount_; ++i) {
        if (boxes_[std::size_t(i)].intersects(area)) {
            boxes_[std::size_t(i)] |= area;
            return;
        }
    }
    if (boxCount_ < kBoxes) {
        boxes_[std::size_t(boxCount_++)] = area;
    } else {
        boxes_[kBoxes - 1] |= area;
    }
}

QRegion FramePacer::TakeMarked() {
    QRegion marked;
    for (int i = 0; i < boxCount_; ++i) {
        marked += boxes_[std::size_t(i)];
    }
    boxCount_ = 0;
    return marked;
}

void FramePacer::Presented() {
    sincePresent_.start();
}

void FramePacer::Due() {
    if (boxCount_ == 0) {
        return; // taken by an exposure's present meanwhile
    }
    due_();
}

int FrameMsOfScreen(const QScreen* screen) {
    const double rate = screen != nullptr ? screen->refreshRate() : 0.0;
    if (!(rate >= 1.0)) {
        return 1000 / 60;
    }
    return std::max(1, int(std::floor(1000.0 / rate)));
}

} // namespace pomarelle
