/*
 * Floods the walk grid from the places where the player can arrive and remembers which nodes the
 * flood touched. The constructor does all the work: it seeds a stack with the starting cells, then
 * spreads to neighbours until the stack is empty. The grid is dropped afterwards, so the queries
 * answer from the seen flags alone.
 */
#include "WalkReach.h"
#include "StdoutCapture.h"
#include "world/MapData.h"
#include "world/TileMap.h"
#include "world/WalkGrid.h"
#include <algorithm>
#include <memory>

namespace {
constexpr int32_t kHut = 9, kSaveFire = 22;

// The ground of a map that is only read, not loaded.
std::unique_ptr<WalkGrid> gridOf(const MapData& data) {
    // The tile map answers the ground heights; what it prints when it goes is no finding.
    StdoutCapture quiet;
    // Declared after quiet, so it is destroyed first, while the capture is still in place.
    TileMap ground;
    ground.data.width = data.width;
    ground.data.height = data.height;
    ground.data.levelStep = data.levelStep;
    ground.data.tiles = data.tiles;
    ground.data.objects = data.objects;
    return std::make_unique<WalkGrid>(ground);
}
}  // namespace

WalkReach::WalkReach(const MapData& data) : width(data.width), height(data.height) {
    const std::unique_ptr<WalkGrid> grid = gridOf(data);
    seen.assign(grid->nodeCount(), 0);
    std::vector<size_t> pending;
    auto visit = [&](size_t n) {
        // Marking a node before it is pushed puts it on the stack at most once, which is what ends
        // the flood.
        if (seen[n] || !grid->walkable(n)) return;
        seen[n] = 1;
        pending.push_back(n);
    };
    auto arriveAt = [&](int x, int z) {
        if (inside(x, z))
            for (int part = 0; part < 2; ++part) visit(grid->node(x, z, part));
    };
    for (const MapObject& a : data.areas)
        if (a.kind == MapObject::kMapExit)
            for (int z = a.y; z < a.y + std::max<int>(a.height, 1); ++z)
                for (int x = a.x; x < a.x + std::max<int>(a.width, 1); ++x) arriveAt(x, z);
    for (const MapObject& o : data.objects) {
        if (o.classNumber() == kHut) arriveAt(o.x + 1, o.y + 1);
        if (o.classNumber() == kSaveFire) arriveAt(o.placedX(), o.placedZ());
    }
    arriveAt(width / 2, height / 2);

    size_t next[WalkGrid::kMaxNeighbours];
    while (!pending.empty()) {
        const size_t n = pending.back();
        pending.pop_back();
        for (int i = 0, count = grid->neighbours(n, next); i < count; ++i) visit(next[i]);
    }
}

bool WalkReach::reached(int x, int z) const {
    // Each cell has two flags side by side, one per part, and either is enough. At width 10, cell
    // (3, 2) has flags 46 and 47, an order that must agree with the grid's node().
    return inside(x, z) && (seen[(size_t(z) * width + size_t(x)) * 2] || seen[(size_t(z) * width + size_t(x)) * 2 + 1]);
}

bool WalkReach::anyReached(int x, int z, int w, int h) const {
    // The rectangle is clipped to the grid, and a size below 1 counts as 1. With x = -2 and w = 5
    // the columns tried are 0 to 2.
    for (int zz = std::max(z, 0); zz < std::min(z + std::max(h, 1), height); ++zz)
        for (int xx = std::max(x, 0); xx < std::min(x + std::max(w, 1), width); ++xx)
            if (reached(xx, zz)) return true;
    return false;
}
