#pragma once
#include <cstdint>

// The tip of a load screen for the difficulty: the first from the tick count, each later
// one the entry after the last shown.
const char* nextLoadingTip(uint8_t difficulty, uint32_t ticks);
