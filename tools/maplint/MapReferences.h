#pragma once
#include "Finding.h"

struct MapData;

// Commands that jump to or act on objects that do not exist (or are no character).
void checkReferences(const std::string& file, const MapData& data, Findings& out);
// More flags than the map's flag table holds: counting every flag the game sets on its
// own (read messages, switches, doors, trees, fires, pickups not held in the hand,
// trigger and load areas, monsters that stay dead, the cleared flag), the extra ones
// would be dropped.
void checkFlagTable(const std::string& file, const MapData& data, Findings& out);
// Map flags that `if`, `ifnot` or a door's `unlock` wait for but that nothing in the
// game ever sets on this map: the test can never go the other way.
void checkTestedFlags(const std::string& file, const MapData& data, Findings& out);
// An object whose id the game keeps as a flag, while that number is the map's cleared
// flag: clearing the map would mark it read, taken or opened, and it would mark the map cleared.
void checkReservedFlags(const std::string& file, const MapData& data, Findings& out);
// A trigger on the cleared flag behind another flagged trigger: a cleared map runs the first
// trigger whose flag is on, so once the other's flag is on it runs instead.
void checkClearedTrigger(const std::string& file, const MapData& data, Findings& out);
