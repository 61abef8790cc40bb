/*
 * Bakes a tile map into an array of cells once, then answers step queries from that array alone.
 * The constructor marks the bridged cells first, because the pass over the tiles needs them, and
 * stores for each cell which halves can be stood on, their heights and which half owns each side.
 * neighbours() compares the stored side ranges of two cells. close() and raise() overwrite single
 * cells afterwards, so the later call on a cell wins.
 */
#include "WalkGrid.h"
#include "MapClasses.h"
#include "TileMap.h"
#include <algorithm>

namespace {
// The sides run clockwise, so opposite() can add two: east, 1, gives 3, west. kDx and kDz are
// indexed in the same order.
enum Side { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };
constexpr int kDx[4] = {0, 1, 0, -1}, kDz[4] = {-1, 0, 1, 0};
// Samples along a side, clear of its ends where a corner tile changes halves.
constexpr float kAlong[3] = {0.05f, 0.5f, 0.95f};
constexpr int32_t kBridge = 19;

int opposite(int side) { return (side + 2) % 4; }

// Fractions across the cell of a point along one of its sides.
void sidePoint(int side, float t, float& fx, float& fz) {
    fx = side == kEast ? 1.0f : side == kWest ? 0.0f : t;
    fz = side == kSouth ? 1.0f : side == kNorth ? 0.0f : t;
}

bool standable(uint8_t level) { return level != 0 && level != MapTile::kWaterLevel; }
}  // namespace

WalkGrid::WalkGrid(const TileMap& ground) : w(ground.data.width), h(ground.data.height) {
    cells.assign(size_t(w) * size_t(h), Cell{});
    // A bridge is a plank at the height of level 1 over its cells.
    std::vector<uint8_t> bridged(cells.size(), 0);
    for (const MapObject& o : ground.data.objects) {
        if (o.classNumber() != kBridge) continue;
        for (int dz = 0; dz < o.size; ++dz)
            for (int dx = 0; dx < o.size; ++dx) {
                // The placed cell is the south-west one of the square: size 2 at (5, 5) covers x 5
                // to 6 and z 4 to 5.
                const int x = o.placedX() + dx, z = o.placedZ() - dz;
                if (inside(x, z)) bridged[size_t(z) * size_t(w) + size_t(x)] = 1;
            }
    }
    const float plank = ground.levelHeight(1);
    for (int z = 0; z < h; ++z)
        for (int x = 0; x < w; ++x) {
            const bool bridge = bridged[size_t(z) * size_t(w) + size_t(x)];
            const MapTile t = bridge ? MapTile{MapTile::kFlat, 1, 1} : ground.tileAt(x, z);
            auto heightAt = [&](float fx, float fz) { return bridge ? plank : ground.cellHeight(x, z, fx, fz); };
            Cell& c = cells[size_t(z) * size_t(w) + size_t(x)];
            c.walkable[0] = t.type != MapTile::kEmpty && standable(t.upper);
            c.walkable[1] = t.isCorner() && standable(t.lower);
            c.height[0] = bridge ? plank : t.isRamp() ? heightAt(0.5f, 0.5f) : ground.levelHeight(t.upper);
            c.height[1] = ground.levelHeight(t.lower);
            c.climb = ground.levelHeight(t.upper) - ground.levelHeight(t.lower);
            for (int side = 0; side < 4; ++side) {
                float fx, fz, lo = 1e9f, hi = -1e9f;
                for (float along : kAlong) {
                    sidePoint(side, along, fx, fz);
                    const float y = heightAt(fx, fz);
                    lo = std::min(lo, y);
                    hi = std::max(hi, y);
                }
                sidePoint(side, 0.5f, fx, fz);
                // The middle of a side decides its owner: on a corner tile, a side that is not at
                // the upper level there belongs to the low half.
                c.part[side] = t.isCorner() && heightAt(fx, fz) != ground.levelHeight(t.upper);
                c.low[side] = lo;
                c.high[side] = hi;
            }
        }
}

int WalkGrid::neighbours(size_t n, size_t out[kMaxNeighbours]) const {
    int count = 0;
    const int part = int(n % 2), x = nodeX(n), z = nodeZ(n);
    const Cell& c = cells[n / 2];
    for (int side = 0; side < 4; ++side) {
        if (c.part[side] != part) continue;
        const int nx = x + kDx[side], nz = z + kDz[side];
        if (!inside(nx, nz)) continue;
        const Cell& next = cells[size_t(nz) * size_t(w) + size_t(nx)];
        const int back = opposite(side);
        // This cell's highest point on the shared side is set against the neighbour's lowest: from
        // 1.0, an entry up to 1.72 is in reach. There is no lower bound, so a drop of any depth
        // passes.
        if (next.walkable[next.part[back]] && next.low[back] <= c.high[side] + kStepHeight)
            out[count++] = node(nx, nz, next.part[back]);
    }
    // Inside a corner tile: down any drop, up no more than a step.
    if (part == 0 && c.walkable[1]) out[count++] = n + 1;
    if (part == 1 && c.walkable[0] && c.climb <= kStepHeight) out[count++] = n - 1;
    return count;
}

void WalkGrid::close(int x, int z) {
    if (!inside(x, z)) return;
    Cell& c = cells[size_t(z) * size_t(w) + size_t(x)];
    // Heights and sides stay, and neighbours() does not test the node it starts from, so something
    // already standing here can still step off.
    c.walkable[0] = c.walkable[1] = false;
}

void WalkGrid::raise(int x, int z, float top) {
    if (!inside(x, z)) return;
    Cell& c = cells[size_t(z) * size_t(w) + size_t(x)];
    // Clearing the cell drops a corner's low half and gives all four sides to part 0.
    c = Cell{};
    c.walkable[0] = true;
    c.height[0] = top;
    for (int side = 0; side < 4; ++side) c.low[side] = c.high[side] = top;
}
