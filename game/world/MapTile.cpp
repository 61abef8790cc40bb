#include "MapTile.h"

namespace {
enum Shape : uint8_t { kNone, kFlatShape, kCornerShape, kRampShape };

struct TileEntry {
    uint8_t index;
    Shape shape;
    uint8_t upper, lower;
};

// The terrain tileset has 8 columns: row 0 holds the flat levels and water, rows 1-4 the
// corners whose levels differ by the row number, column 6 corners over water, column 7 ramps.
constexpr TileEntry kTileTable[] = {
    {1, kFlatShape, 1, 1},    {2, kFlatShape, 2, 2},    {3, kFlatShape, 3, 3},
    {4, kFlatShape, 4, 4},    {5, kFlatShape, 5, 5},    {6, kFlatShape, 7, 0},
    {8, kCornerShape, 1, 0},  {9, kCornerShape, 2, 1},  {10, kCornerShape, 3, 2},
    {11, kCornerShape, 4, 3}, {12, kCornerShape, 5, 4}, {16, kCornerShape, 2, 0},
    {17, kCornerShape, 3, 1}, {18, kCornerShape, 4, 2}, {19, kCornerShape, 5, 3},
    {24, kCornerShape, 3, 0}, {25, kCornerShape, 4, 1}, {26, kCornerShape, 5, 2},
    {32, kCornerShape, 4, 0}, {33, kCornerShape, 5, 1}, {7, kRampShape, 5, 4},
    {15, kRampShape, 4, 3},   {23, kRampShape, 3, 2},   {31, kRampShape, 2, 1},
    {14, kCornerShape, 1, 7}, {22, kCornerShape, 2, 7}, {30, kCornerShape, 3, 7},
    {38, kCornerShape, 4, 7},
};

// The quarter turns a TMX gid's flip bits encode, counted from the tile as drawn.
int32_t quarterTurns(TileFlips f) {
    int32_t r = 0;
    if (f.horizontal && f.diagonal) r += 1;
    if (f.horizontal && f.vertical) r += 2;
    if (f.vertical && f.diagonal) r += 3;
    return r;
}
}  // namespace

MapTile decodeTileGid(uint32_t gid) { return decodeTile(tilesetIndex(gid), TileFlips::of(gid)); }

MapTile decodeTile(int32_t g, TileFlips flips) {
    for (const TileEntry& e : kTileTable) {
        if (e.index != g) continue;
        MapTile tile{MapTile::kEmpty, e.upper, e.lower};
        if (e.shape == kFlatShape) tile.type = MapTile::kFlat;
        else if (e.shape == kCornerShape) tile.type = MapTile::kCorner + (1 + quarterTurns(flips)) % 4;
        else tile.type = MapTile::kRamp + quarterTurns(flips) % 4;
        return tile;
    }
    return {};
}
