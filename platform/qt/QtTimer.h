#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

#include "platform/Timer.h"

namespace pomarelle {

// The logic's repeating timer on a QTimer; each timeout calls the tick handler.
class QtTimer : public QObject, public ITimer {
    Q_OBJECT
public:
    explicit QtTimer(std::function<void()> onTick, QObject* parent = nullptr);

    void Start() override;
    void Stop() override;
    bool Running() const override;

private:
    QTimer timer_;
};

} // namespace pomarelle
