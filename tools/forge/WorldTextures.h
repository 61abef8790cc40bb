#pragma once
// The textures under mats/ that props, effects and the shadow use.
#include "Image.h"
#include <vector>

std::vector<NamedImage> worldTextures();
