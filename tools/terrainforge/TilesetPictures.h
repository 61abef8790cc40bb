#pragma once
#include "Image.h"

// The Tiled tileset pictures of content/maps: terrain shapes laid out as the game's gid
// table reads them, and one labelled tile per map class for tile objects.
constexpr int kTilesetTile = 32;
Image terrainTilesetPicture();
Image objectTilesetPicture();
