#pragma once
#include "Image.h"
#include <vector>

// Every terrain layer's surface and wall texture, and each land's road stretch
// (road-<env>.png, laid by models/road.iqm), with the path it is written to.
std::vector<NamedImage> terrainTextures();
