#pragma once
#include "TerrainLayer.h"
#include <cstdint>

// A map's setting: which terrain layer each level uses, its border width and music.
struct Environment {
    static constexpr int kSlots = 7;
    static constexpr int kWaterSlot = 6;

    uint16_t id = 0;
    uint8_t border = 0;
    const TerrainLayer* layers[kSlots] = {};
    char music[17] = {};
};

// Lookups in data/environment.xml, read once on first use; null when unknown.
const Environment* findEnvironment(uint16_t id);
const TerrainLayer* findTerrainLayer(uint16_t id);
// Reads the table again from the data folder (tools and tests that move it).
void reloadEnvironments();
