#pragma once
#include "Finding.h"
#include <functional>

struct MapData;

// Reads another map of the same folder by its file stem; null when there is none.
using MapSource = std::function<const MapData*(const std::string& stem)>;

// Exits (map areas, huts and map commands) to maps that do not exist, and exits whose
// arrival on the other map finds no area or object to come out of.
void checkExits(const std::string& file, const MapData& data, const MapSource& maps, Findings& out);
