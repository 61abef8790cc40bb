#pragma once
#include <cstdint>

// Where the frame reads the time and sleeps; tests and replays swap in their own.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual uint32_t ticks();
    virtual void delay(uint32_t ms);
    // Above zero, every frame steps by exactly this many seconds instead of the measured time.
    virtual float fixedStep() const { return 0.0f; }

    // The tick count every timer of the program reads: the registered clock's, else SDL's.
    static uint32_t programTicks();
    // The clock stays the caller's; null returns to SDL's tick count.
    static void setProgramClock(FrameClock* clock);
};
