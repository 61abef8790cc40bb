#pragma once
#include "render/MathTypes.h"
#include <cstdint>
#include <vector>

// Slots of a scene's list filed by the ground cells (x and z) their boxes cover, so a
// box's possible partners are found without testing every other box. Boxes outside
// the area given to begin() are filed in its border cells, which keeps every pair of
// overlapping boxes in at least one shared cell; boxes too large or not finite are
// partners of everything.
class CollisionGrid {
public:
    explicit CollisionGrid(float cellSize) : cellSize(cellSize) {}

    // Empties the grid for `slots` slots over the ground from `low` to `high`.
    void begin(vec2 low, vec2 high, size_t slots);
    // Files `slot` (again) for the box at `centre` reaching `half` each way.
    void place(uint16_t slot, vec3 centre, vec3 half);
    void takeOut(uint16_t slot);
    // Every filed slot after `after` that may overlap `slot`, in ascending order.
    void partners(uint16_t slot, uint16_t after, std::vector<uint16_t>& out);

private:
    struct Span {
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool placed = false;
        bool everywhere = false;
    };
    template <typename Visit>
    void eachCell(const Span& span, Visit visit);
    int32_t cellOf(float at, float origin, int32_t cells) const;

    float cellSize;
    float scale = 1.0f;
    vec2 origin{0.0f};
    int32_t width = 0, depth = 0;
    std::vector<std::vector<uint16_t>> cells;
    std::vector<uint16_t> everywhere;
    std::vector<Span> spans;
    std::vector<uint32_t> seenMark;
    uint32_t mark = 0;
};
