#pragma once
#include <cstdint>
#include <vector>
#include <tinyxml2.h>

// Turns a map's gids into tile indices through the map's own tileset references, so a map
// keeps its tiles and classes when an editor renumbers the tilesets' first gids.
class TilesetGids {
public:
    static constexpr uint32_t kFlipBits = 0xF0000000u;
    static constexpr int32_t kTilesPerSet = 64;

    void read(const tinyxml2::XMLElement* map);
    // The index within its tileset (-1 for an empty cell). A map that names no tileset
    // keeps the fixed layout: the gid's low 6 bits minus one.
    int32_t index(uint32_t gid) const;

private:
    std::vector<uint32_t> firstGids;  // ascending
};
