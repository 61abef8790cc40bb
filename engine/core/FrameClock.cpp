/*
 * Supplies real time and sleep from SDL, and lets a registered clock's override of ticks reach
 * programTicks.
 */
#include "FrameClock.h"
#include <SDL.h>

namespace {
FrameClock* programClock = nullptr;
}

uint32_t FrameClock::ticks() { return SDL_GetTicks(); }
void FrameClock::delay(uint32_t ms) { SDL_Delay(ms); }

uint32_t FrameClock::programTicks() { return programClock ? programClock->ticks() : SDL_GetTicks(); }
void FrameClock::setProgramClock(FrameClock* clock) { programClock = clock; }
