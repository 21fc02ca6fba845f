#pragma once

namespace pomarelle {

// The period of the logic's timer: hover hints and sounds count its ticks.
inline constexpr int kTimerPeriodMs = 200;

// A repeating timer of kTimerPeriodMs; its ticks call back into the logic
// that owns it.
class ITimer {
public:
    virtual ~ITimer() = default;
    virtual void Start() = 0; // a running timer keeps its current period
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};

} // namespace pomarelle
