#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class TileMap;

// The map's cells as places to stand and the steps between them, shaped as the game
// shapes the ground: up at most the player's step, down any drop, never into water,
// holes or off the grid; bridges carry over water. A corner tile is two places (0 its
// raised half, 1 its low half). Cells can be closed for things that stand in the way.
class WalkGrid {
public:
    static constexpr float kStepHeight = 0.72f;
    static constexpr int kMaxNeighbours = 5;

    // Reads the ground of the map as it stands; the map may be dropped afterwards.
    explicit WalkGrid(const TileMap& ground);

    int width() const { return w; }
    int height() const { return h; }
    bool inside(int x, int z) const { return x >= 0 && z >= 0 && x < w && z < h; }
    size_t node(int x, int z, int part) const { return (size_t(z) * size_t(w) + size_t(x)) * 2 + size_t(part); }
    size_t nodeCount() const { return cells.size() * 2; }
    int nodeX(size_t n) const { return int(n / 2 % size_t(w)); }
    int nodeZ(size_t n) const { return int(n / 2 / size_t(w)); }
    bool walkable(size_t n) const { return cells[n / 2].walkable[n % 2]; }
    // The ground height of a node's part at the cell centre side it is entered from.
    float partHeight(size_t n) const { return cells[n / 2].height[n % 2]; }

    // The nodes one step away from n; returns how many were written.
    int neighbours(size_t n, size_t out[kMaxNeighbours]) const;
    void close(int x, int z);
    // Flat ground at this height over the whole cell, whatever the tile: the top of a block.
    void raise(int x, int z, float top);

private:
    // Each side of the cell belongs to one part and spans a range of ground heights.
    struct Cell {
        bool walkable[2] = {false, false};
        float height[2] = {};
        uint8_t part[4] = {};
        float low[4] = {}, high[4] = {};
        float climb = 0.0f;  // from the low half of a corner onto its raised half
    };

    int w = 0, h = 0;
    std::vector<Cell> cells;
};
