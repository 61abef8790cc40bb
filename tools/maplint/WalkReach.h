#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct MapData;

// The cells of a map the player can walk to from where it arrives (map exits, huts, save
// fires and the centre). Walking follows the ground as the game shapes it: up at most
// the player's step, down any drop, never into water, holes or off the grid; bridges
// carry over water. Props that open or move are not obstacles here, so the answer errs
// on the side of reaching.
class WalkReach {
public:
    static constexpr float kStepHeight = 0.72f;

    explicit WalkReach(const MapData& data);
    bool reached(int x, int z) const;
    // Any cell of the rectangle that lies on the grid.
    bool anyReached(int x, int z, int width, int height) const;

private:
    // A cell has one part, or two for a corner tile (0 its raised half, 1 its low half);
    // each side of the cell belongs to one part and spans a range of ground heights.
    struct Cell {
        bool walkable[2] = {false, false};
        uint8_t part[4] = {};
        float low[4] = {}, high[4] = {};
        float climb = 0.0f;  // from the low half of a corner onto its raised half
    };

    void measure(const MapData& data);
    void walk(const MapData& data);
    void visit(int x, int z, int part);
    bool inside(int x, int z) const { return x >= 0 && z >= 0 && x < width && z < height; }
    size_t node(int x, int z, int part) const { return (size_t(z) * size_t(width) + size_t(x)) * 2 + size_t(part); }

    int width = 0, height = 0;
    std::vector<Cell> cells;
    std::vector<uint8_t> seen;
    std::vector<size_t> pending;
};
