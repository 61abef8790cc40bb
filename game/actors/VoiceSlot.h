#pragma once
#include <cstdint>

// One of an actor's voices: a sound name (a file, or a pattern with one %d for the
// variant), how many variants it has and how loud it plays.
struct VoiceSlot {
    static constexpr int kNameSize = 64;

    char name[kNameSize] = {};
    uint8_t variants = 0;
    float gain = 0.0f;
};
