#pragma once
#include "Image.h"
#include <vector>

// Every terrain layer's surface and wall texture with the path it is written to.
std::vector<NamedImage> terrainTextures();
