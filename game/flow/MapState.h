#pragma once
#include <cstddef>
#include <cstdint>

// The saved state of one visited map: bytes the game scene writes and reads back.
struct MapState {
    static constexpr size_t kSize = 64;
    uint16_t map = 0;
    uint8_t state[kSize] = {};
};
