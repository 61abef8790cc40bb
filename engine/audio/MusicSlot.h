#pragma once
#include "MusicCue.h"
#include <cstdint>

struct MusicModule;

// What one of the two playback slots (main, overlay) is rendering.
struct MusicSlot {
    uint32_t bytesRendered = 0;
    uint16_t currentOrder = 0;
    uint16_t currentRow = 0;
    MusicCue cue;
    MusicModule* module = nullptr;
};
