/*
 * Keeps the first gids of a map's tilesets sorted, so that a binary search finds the tileset a
 * cell's gid belongs to.
 */
#include "TilesetGids.h"
#include "MapTile.h"
#include <algorithm>

void TilesetGids::read(const tinyxml2::XMLElement* map) {
    firstGids.clear();
    for (auto* t = map->FirstChildElement("tileset"); t; t = t->NextSiblingElement("tileset")) {
        uint32_t first = t->UnsignedAttribute("firstgid", 0);
        if (first > 0) firstGids.push_back(first);
    }
    std::sort(firstGids.begin(), firstGids.end());
}

int32_t TilesetGids::index(uint32_t gid) const {
    uint32_t raw = gid & ~kFlipBits;
    if (raw == 0) return -1;
    auto after = std::upper_bound(firstGids.begin(), firstGids.end(), raw);
    if (after == firstGids.begin()) return tilesetIndex(gid);
    // With first gids 1 and 65, gid 70 gives 70 - 65 = 5.
    return int32_t((raw - *(after - 1)) % kTilesPerSet);
}
