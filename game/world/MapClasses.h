#pragma once
#include <cstdint>

// Map class numbers: 1 the player, 26-31 townsfolk, 34-49 pickups, 50-57 and 61-62
// monsters, the rest props; 63 a plain model prop.
namespace MapClasses {
constexpr int32_t kPlayer = 1;
constexpr int32_t kScroll = 15;
constexpr int32_t kSign = 18;
constexpr int32_t kModelProp = 63;
constexpr int32_t kCount = 64;

inline bool isTownsfolk(int32_t c) { return c >= 26 && c <= 31; }
inline bool isPickup(int32_t c) { return c >= 34 && c <= 49; }
inline bool isMonster(int32_t c) { return (c >= 50 && c <= 57) || c == 61 || c == 62; }
inline bool isActor(int32_t c) { return c == kPlayer || isTownsfolk(c) || isMonster(c); }
}  // namespace MapClasses

// The player, the townsfolk and the monsters.
inline bool isActorType(int32_t c) { return MapClasses::isActor(c); }
// What a rolling actor bumps into: all but pickups, switches, grass and save switches.
inline bool isSolidType(int32_t c) { return !MapClasses::isPickup(c) && c != 4 && c != 21 && c != 22; }
