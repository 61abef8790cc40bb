#include "WalkRoute.h"
#include "core/Scene.h"
#include "scene/Collider.h"
#include "world/MapClasses.h"
#include "world/MapEntity.h"
#include "world/TileMap.h"
#include "world/WalkGrid.h"
#include <algorithm>

namespace {
// Cells taken by things that do not walk away: solid props and the like.
void closeSolidCells(WalkGrid& grid, const Scene& scene, const TileMap& map) {
    for (const Entity* e : scene.entities) {
        const auto* entity = dynamic_cast<const MapEntity*>(e);
        if (!entity || !isDrawable(entity) || MapClasses::isActor(entity->classId) || !entity->collider) continue;
        const Collider& box = *entity->collider;
        if (box.kind < Collider::kSolid) continue;
        if (box.size.x <= 0.0f || box.size.z <= 0.0f) continue;
        // A thin post (a fire, a sign) still stands in the middle of its cell.
        const vec3 centre = entity->position + box.offset, half = glm::max(box.size * 0.5f - vec3(0.2f), vec3(0.0f));
        const TileMap::Cell low = map.cellAt(centre - half), high = map.cellAt(centre + half);
        for (int z = low.z; z <= high.z; ++z)
            for (int x = low.x; x <= high.x; ++x) grid.close(x, z);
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
