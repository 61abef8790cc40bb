#pragma once
#include <vector>

class WalkGrid;

// The shortest way in steps over a walk grid from where something stands to any cell of
// a goal rectangle.
class WalkPath {
public:
    struct Cell {
        int x = 0, z = 0;
        bool operator==(const Cell&) const = default;
    };
    struct Goal {
        int x = 0, z = 0, width = 1, height = 1;
        // With a height, only ground about that high counts: beside someone on a cliff
        // top is not at its foot.
        bool atHeight = false;
        float y = 0.0f;
        bool contains(int cx, int cz) const { return cx >= x && cz >= z && cx < x + width && cz < z + height; }
    };

    // The cells to walk through after the start, the last one in the goal; empty when
    // the start already is in the goal or there is no way. The start is the part of the
    // start cell nearest to the height y; reports whether a way was found.
    static bool find(const WalkGrid& grid, Cell start, float y, Goal goal, std::vector<Cell>& out);
};
