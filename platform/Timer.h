#pragma once

namespace pomarelle {

// A repeating 200 ms timer; its ticks call back into the logic that owns it.
class ITimer {
public:
    virtual ~ITimer() = default;
    virtual void Start() = 0; // a running timer keeps its current period
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};

} // namespace pomarelle
