/*
 * Sorts boxes into square cells on the x-z plane so that only slots sharing a cell are proposed as
 * partners. begin() must come first, as it fixes the bounds and sizes the per-slot arrays; place()
 * and takeOut() then keep each slot's span in step with the lists holding it. Boxes that are too
 * wide or not finite go to one separate list that every query includes.
 */
#include "CollisionGrid.h"
#include <algorithm>
#include <cmath>

namespace {
// Past this many cells a side the cells grow instead, so a wide map costs no more memory.
constexpr int32_t kMaxCells = 128;
// A box over more cells than this is cheaper to pair with everything.
constexpr int32_t kMaxSpan = 64;

void drop(std::vector<uint16_t>& list, uint16_t slot) {
    auto at = std::find(list.begin(), list.end(), slot);
    if (at != list.end()) list.erase(at);
}
}  // namespace

void CollisionGrid::begin(vec2 low, vec2 high, size_t slots) {
    for (auto& cell : cells) cell.clear();
    everywhere.clear();
    spans.assign(slots, Span{});
    seenMark.assign(slots, 0);
    mark = 0;
    origin = low;
    vec2 extent = glm::max(high - low, vec2(0.0f));
    // One scale serves both axes. With cells of 2 and an extent of 512 by 100, 512 / 128 = 4 wins,
    // and the width of 129 is clamped to 128.
    scale = std::max({cellSize, extent.x / float(kMaxCells), extent.y / float(kMaxCells)});
    width = std::clamp(int32_t(extent.x / scale) + 1, 1, kMaxCells);
    depth = std::clamp(int32_t(extent.y / scale) + 1, 1, kMaxCells);
    cells.resize(size_t(width) * size_t(depth));
}

int32_t CollisionGrid::cellOf(float at, float start, int32_t count) const {
    // Positions outside the bounds fall into the border cells, so boxes pushed out there still
    // share a cell when they overlap.
    float cell = std::floor((at - start) / scale);
    return int32_t(std::clamp(cell, 0.0f, float(count - 1)));
}

template <typename Visit>
void CollisionGrid::eachCell(const Span& span, Visit visit) {
    for (int32_t z = span.z0; z <= span.z1; ++z)
        for (int32_t x = span.x0; x <= span.x1; ++x) visit(cells[size_t(z) * size_t(width) + size_t(x)]);
}

void CollisionGrid::place(uint16_t slot, vec3 centre, vec3 half) {
    // The old entry must go while its span still tells which lists hold it.
    takeOut(slot);
    Span& span = spans[slot];
    span.placed = true;
    vec3 low = centre - half, high = centre + half;
    // NaN compares false both ways, so such a box overlaps everything.
    bool finite = std::isfinite(low.x) && std::isfinite(low.z) && std::isfinite(high.x) && std::isfinite(high.z);
    if (finite) {
        span.x0 = cellOf(low.x, origin.x, width);
        span.x1 = cellOf(high.x, origin.x, width);
        span.z0 = cellOf(low.z, origin.y, depth);
        span.z1 = cellOf(high.z, origin.y, depth);
    }
    // A span of 8 by 8 cells is still filed by cell; 9 by 8 makes 72 and goes to the separate
    // list.
    span.everywhere = !finite || (span.x1 - span.x0 + 1) * (span.z1 - span.z0 + 1) > kMaxSpan;
    if (span.everywhere)
        everywhere.push_back(slot);
    else
        eachCell(span, [slot](std::vector<uint16_t>& cell) { cell.push_back(slot); });
}

void CollisionGrid::takeOut(uint16_t slot) {
    Span& span = spans[slot];
    if (!span.placed) return;
    if (span.everywhere)
        drop(everywhere, slot);
    else
        eachCell(span, [slot](std::vector<uint16_t>& cell) { drop(cell, slot); });
    span = Span{};
}

void CollisionGrid::partners(uint16_t slot, uint16_t after, std::vector<uint16_t>& out) {
    out.clear();
    const Span& span = spans[slot];
    if (!span.placed) return;
    if (span.everywhere) {
        for (size_t s = size_t(after) + 1; s < spans.size(); ++s)
            if (spans[s].placed) out.push_back(uint16_t(s));
        return;
    }
    // A new mark outdates the earlier entries of seenMark without clearing them; a slot found in
    // several shared cells is then listed once.
    ++mark;
    auto take = [&](const std::vector<uint16_t>& list) {
        for (uint16_t s : list) {
            if (s <= after || seenMark[s] == mark) continue;
            seenMark[s] = mark;
            out.push_back(s);
        }
    };
    eachCell(span, take);
    take(everywhere);
    // Cells hold slots in filing order, while the caller meets pairs in ascending slot order.
    std::sort(out.begin(), out.end());
}
