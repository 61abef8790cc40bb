#pragma once
#include "Finding.h"

struct MapData;
class WalkReach;

// Objects off the grid or in a hole (trees may stand outside), things the player must
// reach standing where no walkable path leads, and areas the player can never enter.
void checkPlacement(const std::string& file, const MapData& data, const WalkReach& reach, Findings& out);
