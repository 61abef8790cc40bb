#pragma once
#include <cstdint>

// A named section of a module: play from startOrder, and once past endOrder jump
// back to loopOrder (endOrder 0: play on).
struct MusicCue {
    uint16_t name = 0;
    uint16_t moduleId = 0;
    uint16_t environment = 0;
    uint16_t startOrder = 0;
    uint16_t endOrder = 0;
    uint16_t loopOrder = 0;
    uint8_t persistent = 0;

    // "start end loop": digits build a number, each blank moves on to the next one,
    // anything else is ignored; only the first 16 characters count.
    void readOrders(const char* text);
};
