#pragma once
#include <cstdint>

// Progress flag keys built from names.

// Piece `number` of a collectable group; number 255 marks the whole group collected.
uint16_t collectableKey(const char* group, uint32_t number);
constexpr uint32_t kAllCollected = 255;
// A text such as "puzzle3": its letters (at most 7, taken as lower case) form the group,
// its digits read in order the number.
uint16_t collectableKeyFromText(const char* text);
// Set when the player has read the news of that map.
uint16_t mapNewsKey(const char* mapName);

// Esky capacity in tenths of a kilogram for a cooler level.
int coolerCapacity(int level);
constexpr int kFullCoolerCapacity = 250;

// The name of a held item by its code; "?" for any other code.
const char* heldItemName(uint8_t code);
