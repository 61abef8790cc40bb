#pragma once
#include "core/FrameClock.h"

// The frame clock of a driven run: with a replay, time moves by exactly 1/60 s a frame
// and the tick count with it; fast runs do not sleep between frames.
class DriverClock : public FrameClock {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    DriverClock(bool fixedTime, bool fast) : fixedTime(fixedTime), fast(fast) {}
    uint32_t ticks() override;
    void delay(uint32_t ms) override;
    float fixedStep() const override { return fixedTime ? kStep : 0.0f; }
    void advance() { ++frames; }

private:
    bool fixedTime;
    bool fast;
    uint64_t frames = 0;
};
