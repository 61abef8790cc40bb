#pragma once
#include "MapStr.h"
#include <cstdint>

// The look and feel of one terrain level: textures, tree models, shader, ground effects.
struct TerrainLayer {
    uint16_t id = 0;
    MapPath surface;
    MapPath edge;
    MapPath tree{"mats/tree.png"};
    MapPath tree1{"models/tree4.iqm"};
    MapPath tree2{"models/tree2.iqm"};
    MapPath shader{"shaders/map.dsh"};
    float slip = 0.0f;
    uint8_t damage = 0;
};
