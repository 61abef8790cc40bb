#include "WalkReach.h"
#include "StdoutCapture.h"
#include "world/MapData.h"
#include "world/TileMap.h"
#include <algorithm>

namespace {
constexpr int32_t kHut = 9, kBridge = 19, kSaveFire = 22;
enum Side { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };
constexpr int kDx[4] = {0, 1, 0, -1}, kDz[4] = {-1, 0, 1, 0};
// Samples along a side, clear of its ends where a corner tile changes halves.
constexpr float kAlong[3] = {0.05f, 0.5f, 0.95f};

int opposite(int side) { return (side + 2) % 4; }

// Fractions across the cell of a point along one of its sides.
void sidePoint(int side, float t, float& fx, float& fz) {
    fx = side == kEast ? 1.0f : side == kWest ? 0.0f : t;
    fz = side == kSouth ? 1.0f : side == kNorth ? 0.0f : t;
}

bool standable(uint8_t level) { return level != 0 && level != MapTile::kWaterLevel; }
}  // namespace

WalkReach::WalkReach(const MapData& data) : width(data.width), height(data.height) {
    measure(data);
    walk(data);
}

void WalkReach::measure(const MapData& data) {
    // The tile map answers the ground heights; what it prints when it goes is no finding.
    StdoutCapture quiet;
    TileMap ground;
    ground.data.width = data.width;
    ground.data.height = data.height;
    ground.data.levelStep = data.levelStep;
    ground.data.tiles = data.tiles;
    // A bridge is a plank at the height of level 1 over its cells.
    for (const MapObject& o : data.objects) {
        if (o.classNumber() != kBridge) continue;
        for (int dz = 0; dz < o.size; ++dz)
            for (int dx = 0; dx < o.size; ++dx)
                if (inside(o.x + dx, o.y - dz))
                    ground.data.tiles[size_t(o.y - dz) * width + size_t(o.x + dx)] = {MapTile::kFlat, 1, 1};
    }
    cells.assign(size_t(width) * size_t(height), Cell{});
    for (int z = 0; z < height; ++z)
        for (int x = 0; x < width; ++x) {
            const MapTile& t = ground.tileAt(x, z);
            Cell& c = cells[size_t(z) * width + size_t(x)];
            c.walkable[0] = t.type != MapTile::kEmpty && standable(t.upper);
            c.walkable[1] = t.isCorner() && standable(t.lower);
            c.climb = ground.levelHeight(t.upper) - ground.levelHeight(t.lower);
            for (int side = 0; side < 4; ++side) {
                float fx, fz, lo = 1e9f, hi = -1e9f;
                for (float along : kAlong) {
                    sidePoint(side, along, fx, fz);
                    const float h = ground.cellHeight(x, z, fx, fz);
                    lo = std::min(lo, h);
                    hi = std::max(hi, h);
                }
                sidePoint(side, 0.5f, fx, fz);
                c.part[side] = t.isCorner() && ground.cellHeight(x, z, fx, fz) != ground.levelHeight(t.upper);
                c.low[side] = lo;
                c.high[side] = hi;
            }
        }
}

void WalkReach::walk(const MapData& data) {
    seen.assign(cells.size() * 2, 0);
    auto arriveAt = [&](int x, int z) {
        for (int part = 0; part < 2; ++part)
            if (inside(x, z) && cells[size_t(z) * width + size_t(x)].walkable[part]) visit(x, z, part);
    };
    for (const MapObject& a : data.areas)
        if (a.kind == MapObject::kMapExit)
            for (int z = a.y; z < a.y + std::max<int>(a.height, 1); ++z)
                for (int x = a.x; x < a.x + std::max<int>(a.width, 1); ++x) arriveAt(x, z);
    for (const MapObject& o : data.objects) {
        if (o.classNumber() == kHut) arriveAt(o.x + 1, o.y + 1);
        if (o.classNumber() == kSaveFire) arriveAt(o.x, o.y);
    }
    arriveAt(width / 2, height / 2);

    while (!pending.empty()) {
        const size_t n = pending.back();
        pending.pop_back();
        const int part = int(n % 2);
        const int x = int(n / 2 % size_t(width)), z = int(n / 2 / size_t(width));
        const Cell& c = cells[n / 2];
        for (int side = 0; side < 4; ++side) {
            if (c.part[side] != part) continue;
            const int nx = x + kDx[side], nz = z + kDz[side];
            if (!inside(nx, nz)) continue;
            const Cell& next = cells[size_t(nz) * width + size_t(nx)];
            const int back = opposite(side);
            if (next.walkable[next.part[back]] && next.low[back] <= c.high[side] + kStepHeight)
                visit(nx, nz, next.part[back]);
        }
        // Inside a corner tile: down any drop, up no more than a step.
        if (part == 0 && c.walkable[1]) visit(x, z, 1);
        if (part == 1 && c.walkable[0] && c.climb <= kStepHeight) visit(x, z, 0);
    }
}

void WalkReach::visit(int x, int z, int part) {
    const size_t n = node(x, z, part);
    if (seen[n]) return;
    seen[n] = 1;
    pending.push_back(n);
}

bool WalkReach::reached(int x, int z) const { return inside(x, z) && (seen[node(x, z, 0)] || seen[node(x, z, 1)]); }

bool WalkReach::anyReached(int x, int z, int w, int h) const {
    for (int zz = std::max(z, 0); zz < std::min(z + std::max(h, 1), height); ++zz)
        for (int xx = std::max(x, 0); xx < std::min(x + std::max(w, 1), width); ++xx)
            if (reached(xx, zz)) return true;
    return false;
}
