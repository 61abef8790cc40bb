/*
 * Compares where objects and areas lie with the tile grid and with the cells WalkReach holds to be
 * walkable. An object gets at most one finding: off the grid, in a hole or out of reach, tested in
 * that order so that a tile is read only for a cell that exists. Of the areas, only trigger,
 * message and spawn areas are tested.
 */
#include "MapPlacement.h"
#include "WalkReach.h"
#include "world/MapClasses.h"
#include "world/MapData.h"

namespace {
constexpr int32_t kTree = 3, kRoof = 59, kEnemyTree = 60, kBird = 61;

bool mayStandOutside(int32_t c) { return c == kTree || c == kEnemyTree; }
bool needsNoGround(int32_t c) { return mayStandOutside(c) || c == kRoof || c == kBird; }

// Townsfolk, pickups, switches, cupboards, scrolls, signs and save fires are there to be reached.
bool mustBeReached(int32_t c) {
    return MapClasses::isTownsfolk(c) || MapClasses::isPickup(c) || c == 4 || c == 12 || c == MapClasses::kScroll ||
           c == MapClasses::kSign || c == 22;
}

bool onGrid(const MapData& data, int x, int z) { return x >= 0 && z >= 0 && x < data.width && z < data.height; }

bool overlapsGrid(const MapData& data, const MapObject& a) {
    // A width or height of 0 counts as one cell, so a point area at (3, 4) covers that cell. An
    // area at x = -2 with width 2 ends at 0 and lies outside.
    return a.x < data.width && a.y < data.height && a.x + std::max<int>(a.width, 1) > 0 &&
           a.y + std::max<int>(a.height, 1) > 0;
}
}  // namespace

void checkPlacement(const std::string& file, const MapData& data, const WalkReach& reach, Findings& out) {
    for (const MapObject& o : data.objects) {
        const int32_t c = o.classNumber();
        const int x = o.placedX(), z = o.placedZ();
        if (!onGrid(data, x, z)) {
            if (!mayStandOutside(c)) addFinding(out, file, o, "stands off the map's grid, at cell (%d, %d)", x, z);
            continue;
        }
        // Tiles are stored row by row: with a width of 20, cell (3, 2) is index 43.
        const MapTile& t = data.tiles[size_t(z) * data.width + size_t(x)];
        if ((t.type == MapTile::kEmpty || t.upper == 0) && !needsNoGround(c))
            addFinding(out, file, o, "stands in a hole, on cell (%d, %d) without ground", x, z);
        else if (mustBeReached(c) && !reach.reached(x, z))
            addFinding(out, file, o,
                       "stands inside a wall: no walkable path from the map's arrivals leads to cell (%d, %d)", x, z);
    }
    for (const MapObject& a : data.areas) {
        if (a.kind != MapObject::kTrigger && a.kind != MapObject::kMessage && a.kind != MapObject::kSpawn) continue;
        if (!overlapsGrid(data, a))
            addFinding(out, file, a, "lies off the map's grid");
        else if (!reach.anyReached(a.x, a.y, a.width, a.height))
            addFinding(out, file, a, "no walkable path from the map's arrivals reaches it");
    }
}
