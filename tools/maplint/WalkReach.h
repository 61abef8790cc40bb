#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct MapData;

// The cells of a map the player can walk to from where it arrives (map exits, huts, save
// fires and the centre), over the ground as the walk grid shapes it. Props that open or
// move are not obstacles here, so the answer errs on the side of reaching.
class WalkReach {
public:
    explicit WalkReach(const MapData& data);
    bool reached(int x, int z) const;
    // Any cell of the rectangle that lies on the grid.
    bool anyReached(int x, int z, int width, int height) const;

private:
    bool inside(int x, int z) const { return x >= 0 && z >= 0 && x < width && z < height; }

    int width = 0, height = 0;
    std::vector<uint8_t> seen;
};
