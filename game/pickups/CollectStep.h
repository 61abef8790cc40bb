#pragma once
#include "world/MapStr.h"
#include <cstdint>

// One step of a collectable's fanfare, played by the sequence the pickup starts.
struct CollectStep {
    enum Kind : uint8_t { kSay, kRefillHeart, kGiveHeart, kShowLetters, kFlashLetters };

    Kind kind = kSay;
    // What kSay and kGiveHeart show.
    MapMessage text;
};
