#pragma once
#include <cstddef>
#include <cstdint>

// One map cell of the world map, from "data/worldmap.xml".
struct WorldMapCell {
    uint16_t key = 0;   // of name
    uint16_t prev = 0;  // the map this one is reached from
    char name[16] = {};
    int16_t x = 0, y = 0;    // grid position
    int16_t px = 0, py = 0;  // direction of the link towards prev
    int32_t id = 0;
    uint16_t dragon = 0;   // flag of the dragon coin hidden there
    uint16_t cooler = 0;   // flag of the esky upgrade there
    uint16_t collect = 0;  // collectable key of the piece there
    uint16_t env = 0;
    bool shortcut = false;
};

// Reads the table unless it is loaded and force is false.
void loadWorldMap(bool force);
size_t worldMapCellCount();
const WorldMapCell* worldMapCell(uint16_t index);
// The first cell at that grid position.
const WorldMapCell* worldMapCellAt(int16_t x, int16_t y);

// The world-map tile of an environment's icon; 0 for an unknown environment.
uint8_t environmentIcon(uint16_t envKey);
