#pragma once
#include <cstdint>

// One cell of the grid. Types: 0 empty, 1 flat, 2-5 corner (split along a diagonal),
// 6-9 ramp rising towards north, east, south, west.
struct MapTile {
    enum Type : int32_t {
        kEmpty = 0,
        kFlat = 1,
        kCorner = 2,
        kRamp = 6,
        kRampNorth = 6,
        kRampEast = 7,
        kRampSouth = 8,
        kRampWest = 9,
    };
    static constexpr uint8_t kWaterLevel = 7;

    int32_t type = kEmpty;
    uint8_t upper = 0;
    uint8_t lower = 0;

    bool isCorner() const { return type >= kCorner && type < kRamp; }
    bool isRamp() const { return type >= kRamp && type <= kRampWest; }
    bool operator==(const MapTile&) const = default;
};

// The TMX flip bits of a gid.
struct TileFlips {
    static constexpr uint32_t kHorizontal = 0x80000000u;
    static constexpr uint32_t kVertical = 0x40000000u;
    static constexpr uint32_t kDiagonal = 0x20000000u;

    bool horizontal = false, vertical = false, diagonal = false;
    static TileFlips of(uint32_t gid) {
        return {(gid & kHorizontal) != 0, (gid & kVertical) != 0, (gid & kDiagonal) != 0};
    }
};

// Tileset index of a gid: its low 6 bits, minus one (-1 for an empty cell).
inline int32_t tilesetIndex(uint32_t gid) { return int32_t(gid & 63u) - 1; }

// The tile a gid paints: shape and levels from the tileset table, orientation from the flips.
MapTile decodeTileGid(uint32_t gid);
// The same for a tile index already resolved through the map's tilesets.
MapTile decodeTile(int32_t index, TileFlips flips);
