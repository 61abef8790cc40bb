#include "WalkRoute.h"
#include "core/Scene.h"
#include "props/PropBlockRaiseLower.h"
#include "scene/Collider.h"
#include "world/MapClasses.h"
#include "world/MapEntity.h"
#include "world/TileMap.h"
#include "world/WalkGrid.h"
#include <algorithm>

namespace {
// About half a walker's width: a box reaching less far into a cell leaves its middle free.
constexpr float kWalkerHalf = 0.5f;

// Cells taken by things that do not walk away: solid props and the like. A raised block is
// ground at its top instead: walked onto from as high, it carries the walker over water.
void closeSolidCells(WalkGrid& grid, const Scene& scene, const TileMap& map) {
    for (const Entity* e : scene.entities) {
        const auto* entity = dynamic_cast<const MapEntity*>(e);
        if (!entity || !isDrawable(entity) || MapClasses::isActor(entity->classId) || !entity->collider) continue;
        Collider& box = *entity->collider;
        if (box.kind < Collider::kSolid) continue;
        if (box.size.x <= 0.0f || box.size.z <= 0.0f) continue;
        if (dynamic_cast<const PropBlockRaiseLower*>(entity)) {
            box.updateBox();
            const TileMap::Cell c = map.cellAt(entity->position);
            grid.raise(c.x, c.z, box.centre.y + box.half.y);
            continue;
        }
        const WalkRoute::Span span = WalkRoute::taken(map, box);
        for (int z = span.low.z; z <= span.high.z; ++z)
            for (int x = span.low.x; x <= span.high.x; ++x) grid.close(x, z);
    }
}

bool overlaps(const MapObject& area, const WalkPath::Goal& goal) {
    const int width = std::max<int>(area.width, 1), height = std::max<int>(area.height, 1);
    return area.x < goal.x + goal.width && goal.x < area.x + width && area.y < goal.z + goal.height &&
           goal.z < area.y + height;
}

void closeOtherExits(WalkGrid& grid, const TileMap& map, const WalkPath::Goal& goal) {
    for (const MapObject& area : map.data.objects) {
        if (area.kind != MapObject::kMapExit || overlaps(area, goal)) continue;
        for (int z = area.y; z < area.y + std::max<int>(area.height, 1); ++z)
            for (int x = area.x; x < area.x + std::max<int>(area.width, 1); ++x) grid.close(x, z);
    }
}
}  // namespace

bool WalkRoute::find(const TileMap& map, const Scene* scene, WalkPath::Cell start, float y, const WalkPath::Goal& goal,
                     std::vector<WalkPath::Cell>& out) {
    WalkGrid grid(map);
    if (scene) closeSolidCells(grid, *scene, map);
    closeOtherExits(grid, map, goal);
    return WalkPath::find(grid, start, y, goal, out);
}

WalkRoute::Span WalkRoute::taken(const TileMap& map, Collider& box) {
    box.updateBox();
    // A thin post (a fire, a sign) still stands in the middle of its cell.
    const vec3 half = glm::max(box.half - vec3(kWalkerHalf), vec3(0.0f));
    return {map.cellAt(box.centre - half), map.cellAt(box.centre + half)};
}
