#include "WalkPath.h"
#include "WalkGrid.h"
#include <cmath>
#include <cstdint>

namespace {
// Ground within this of the wanted height is the same ground: less than a level.
constexpr float kSameGround = 0.6f;
}  // namespace

bool WalkPath::find(const WalkGrid& grid, Cell start, float y, Goal goal, std::vector<Cell>& out) {
    out.clear();
    if (!grid.inside(start.x, start.z)) return false;
    if (goal.contains(start.x, start.z) && (!goal.atHeight || std::fabs(y - goal.y) < kSameGround)) return true;
    // Standing on a closed cell (beside a prop, on a ledge) still lets one walk off it.
    const size_t a = grid.node(start.x, start.z, 0), b = a + 1;
    const bool preferLow = grid.walkable(b) && std::fabs(grid.partHeight(b) - y) < std::fabs(grid.partHeight(a) - y);
    const size_t first = preferLow ? b : a;

    constexpr size_t kNone = SIZE_MAX;
    std::vector<size_t> from(grid.nodeCount(), kNone);
    std::vector<size_t> queue{first};
    from[first] = first;
    size_t next[WalkGrid::kMaxNeighbours];
    for (size_t head = 0; head < queue.size(); ++head) {
        const size_t n = queue[head];
        if (goal.contains(grid.nodeX(n), grid.nodeZ(n)) &&
            (!goal.atHeight || std::fabs(grid.partHeight(n) - goal.y) < kSameGround)) {
            for (size_t at = n; at != first; at = from[at]) {
                const Cell cell{grid.nodeX(at), grid.nodeZ(at)};
                // The two halves of a corner tile are one cell to walk through.
                if (out.empty() || !(out.back() == cell)) out.push_back(cell);
            }
            std::vector<Cell>(out.rbegin(), out.rend()).swap(out);
            if (!out.empty() && out.front() == start) out.erase(out.begin());
            return true;
        }
        for (int i = 0, count = grid.neighbours(n, next); i < count; ++i)
            if (from[next[i]] == kNone) {
                from[next[i]] = n;
                queue.push_back(next[i]);
            }
    }
    return false;
}
