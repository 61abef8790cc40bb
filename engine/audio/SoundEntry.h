#pragma once
#include <SDL_mixer.h>
#include <cstdint>

// One loaded effect; the chunk lives for the run.
struct SoundEntry {
    uint16_t nameHash = 0;
    Mix_Chunk* chunk = nullptr;
    uint32_t lastPlayed = 0;
};
