/*
 * Builds 16-bit flag keys by adding name hashes and a number, and holds small look-ups for esky
 * capacity and item names.
 */
#include "ProgressKeys.h"
#include "core/NameHash.h"

uint16_t collectableKey(const char* group, uint32_t number) {
    // The sum wraps at 16 bits, and neighbouring pieces of a group get neighbouring keys.
    return uint16_t(nameHash("collect") + nameHash(group) + number);
}

uint16_t collectableKeyFromText(const char* text) {
    constexpr int kGroupLimit = 7;
    // The extra zero byte keeps the group terminated when 7 letters fill it.
    char group[kGroupLimit + 1] = {};
    int letters = 0;
    uint32_t number = 0;
    for (const char* p = text; p && *p; ++p) {
        char c = *p;
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c >= 'a' && c <= 'z' && letters < kGroupLimit) group[letters++] = c;
        if (c >= '0' && c <= '9') number = number * 10 + uint32_t(c - '0');
    }
    return collectableKey(group, number);
}

uint16_t mapNewsKey(const char* mapName) { return uint16_t(nameKeySum(mapName, "news")); }

int coolerCapacity(int level) {
    // Level 3 gives 74, rounded down to 70, so 120; level 10 gives 220, over 200, so 250.
    int v = ((level * 22 + 8) / 10) * 10;
    return v > 200 ? kFullCoolerCapacity : v + 50;
}

const char* heldItemName(uint8_t code) {
    static const char* const kNames[] = {"Unlocking", "Swording",      "Chopping",    "Fury",
                                         "Power",     "Inverted Fury", "Particulars", "VELMIRE"};
    constexpr uint8_t kFirst = 42;
    if (code < kFirst || code >= kFirst + sizeof kNames / sizeof kNames[0]) return "?";
    return kNames[code - kFirst];
}
