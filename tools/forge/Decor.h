#pragma once
// Small decorations the maps scatter for the look of each environment: pebbles and
// flowers, mushrooms and ferns, snowy stones and ice, cinders and vents, dead shrubs and
// bones, banners, rubble and candles. The maps place them as plain model props, which
// nothing collides with, so each keeps to about the one cell it stands on.
#include "Image.h"
#include "ModelFile.h"
#include <vector>

// The one texture every decoration is painted from (mats/decor.png).
std::vector<NamedImage> decorTextures();
std::vector<ModelFile> decorModels();
