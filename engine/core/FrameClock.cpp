#include "FrameClock.h"
#include <SDL.h>

uint32_t FrameClock::ticks() { return SDL_GetTicks(); }
void FrameClock::delay(uint32_t ms) { SDL_Delay(ms); }
