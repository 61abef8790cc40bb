#pragma once
#include <cstdint>

// Where the frame reads the time and sleeps; tests swap in their own.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual uint32_t ticks();
    virtual void delay(uint32_t ms);
};
