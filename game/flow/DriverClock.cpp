/*
 * Derives time from counted frames when it is fixed.
 */
#include "DriverClock.h"

// Multiplying first keeps the fraction: frames 1, 2, 3 give 16, 33, 50.
uint32_t DriverClock::ticks() { return fixedTime ? uint32_t(frames * 1000 / 60) : FrameClock::ticks(); }

void DriverClock::delay(uint32_t ms) {
    if (!fast) FrameClock::delay(ms);
}
