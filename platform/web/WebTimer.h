#pragma once

#include <cstdint>

#include "platform/FormEvents.h"
#include "platform/Timer.h"

namespace pomarelle {

// The form's repeating timer on the page's setInterval.
class WebTimer : public ITimer {
public:
    explicit WebTimer(IFormEvents*& form) : form_(form) {}
    ~WebTimer() override { Stop(); }
    void Start() override;
    void Stop() override;
    bool Running() const override { return id_ != 0; }
    void Tick();

private:
    IFormEvents*& form_;
    std::int32_t id_ = 0;
};

} // namespace pomarelle
