#pragma once
// The textures under models/ of the props, weapons and pickups.
#include "Image.h"
#include <vector>

std::vector<NamedImage> itemTextures();
