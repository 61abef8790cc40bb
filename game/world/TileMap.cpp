/*
 * Answers where things stand on the map's grid and how high the ground is there, and keeps the
 * map's areas, objects and flags. Positions become a cell plus fractions across it, and the tile's
 * type and two levels then give the height; movement and placement build on that. Cell centres lie
 * on multiples of the tile size, so cell 0 reaches half a tile to either side of the origin. The
 * queries work in these grid coordinates and ignore the map's own position, rotation and scale,
 * which affect drawing only. Pointers to areas and objects point into the map data and end with
 * it.
 */
#include "TileMap.h"
#include "Environment.h"
#include "MapClasses.h"
#include "MapEntity.h"
#include "TileMapLoadListener.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "flow/Progress.h"
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <cmath>

namespace {
const MapTile kEmptyTile{};

// Fraction of a coordinate across its cell, measured from the cell's west or north edge.
float cellFraction(float coordinate, float tileSize) {
    // With tile size 2, x = 2.5 gives 1.5 / 2 = 0.75, three quarters across cell 1, which spans 1
    // to 3.
    float f = std::fmod(coordinate - tileSize * 0.5f, tileSize) / tileSize;
    // Cells at or left of the origin give a negative remainder; fold it into the cell.
    return f < 0.0f ? f + 1.0f : f;
}
}  // namespace

vec3 directionVector(int code) {
    switch (code) {
        case 1: return {0, 0, -1};
        case 2: return {1, 0, 0};
        case 3: return {0, 0, 1};
        case 4: return {-1, 0, 0};
        default: return vec3(0.0f);
    }
}

int nearestDirection(vec3 heading) {
    if (std::fabs(heading.x) > std::fabs(heading.z)) return heading.x > 0 ? 2 : 4;
    // A zero heading ends up here too and counts as south.
    return heading.z < 0 ? 1 : 3;
}

// Two steps round the circle of four: 4 gives 5 % 4 + 1 = 2. Codes outside 1-4 give 0.
int oppositeDirection(int code) { return code >= 1 && code <= 4 ? (code + 1) % 4 + 1 : 0; }

TileMap::TileMap() = default;

TileMap::~TileMap() { clear(); }

void TileMap::onAdded() {
    if (!scene) return;
    // Entities created while the map had no scene join it now; those already in this scene are
    // passed over.
    for (MapObject& o : data.objects)
        if (isAlive(o.entity) && o.entity->scene != scene) scene->add(o.entity);
}

void TileMap::render() {
    mat4 model = glm::translate(mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(mat4(1.0f), scale);
    terrain.draw(model);
}

TileMap::Cell TileMap::cellAt(vec3 p) const {
    Cell c;
    c.x = int(std::trunc(p.x / data.tileSize + 0.5f));
    c.z = int(std::trunc(p.z / data.tileSize + 0.5f));
    c.inside = c.x >= 0 && c.x < data.width && c.z >= 0 && c.z < data.height;
    return c;
}

const MapTile& TileMap::tileAt(int x, int z) const {
    // The inner max keeps the range valid on an empty map, where width - 1 would fall below the
    // lower bound.
    x = std::clamp(x, 0, std::max(0, int(data.width) - 1));
    z = std::clamp(z, 0, std::max(0, int(data.height) - 1));
    size_t i = size_t(x) + size_t(z) * data.width;
    // Without tiles the answer is a shared constant, so the reference returned is valid even then.
    return i < data.tiles.size() ? data.tiles[i] : kEmptyTile;
}

float TileMap::levelHeight(uint8_t level) const {
    if (level == 0) return -1.0f;
    // Water has a fixed height whatever the level step. Ordinary levels count from 0 at level 1:
    // with a step of 1.5, level 4 lies at 4.5.
    if (level == MapTile::kWaterLevel) return 0.3f;
    return float(level - 1) * data.levelStep;
}

float TileMap::heightAt(vec3 p) const {
    Cell c = cellAt(p);
    return cellHeight(c.x, c.z, cellFraction(p.x, data.tileSize), cellFraction(p.z, data.tileSize));
}

float TileMap::cellHeight(int x, int z, float fx, float fz) const {
    const MapTile& t = tileAt(x, z);
    // `a` is the upper height and `b` the lower. Corner types choose one by the side of the
    // diagonal the point lies on; ramps blend from `a` at the edge they are named after to `b` at
    // the opposite one. A north ramp from 3 down to 0 gives 2.25 at fz = 0.25.
    float a = levelHeight(t.upper), b = levelHeight(t.lower);
    switch (t.type) {
        case 2: return fz > fx ? b : a;
        case 3: return fx + fz > 1.0f ? a : b;
        case 4: return fz > fx ? a : b;
        case 5: return fx + fz > 1.0f ? b : a;
        case MapTile::kRampNorth: return (1 - fz) * a + fz * b;
        case MapTile::kRampEast: return (1 - fx) * b + fx * a;
        case MapTile::kRampSouth: return (1 - fz) * b + fz * a;
        case MapTile::kRampWest: return (1 - fx) * a + fx * b;
        default: return a;
    }
}

vec3 TileMap::cellPoint(int x, int z, float u, float v) const {
    float t = data.tileSize;
    // The small shift keeps u = 1 inside the cell: for cell 3 of size 2 it gives 6.99, not the
    // shared edge at 7.
    return {float(x) * t + (clamp01(u) - 0.5f) * t - 0.01f, cellHeight(x, z, u, v),
            float(z) * t + (clamp01(v) - 0.5f) * t - 0.01f};
}

vec3 TileMap::clampToMap(vec3 p, float margin) const {
    auto clampAxis = [&](float value, int cells) {
        float lo = -data.tileSize * 0.5f + margin;
        float hi = float(cells) * data.tileSize - data.tileSize * 0.5f - margin;
        // When the margins leave no room the middle is used, since std::clamp needs its bounds in
        // order. Ten cells of size 2 with margin 1 allow 0 to 18.
        return lo > hi ? (lo + hi) * 0.5f : std::clamp(value, lo, hi);
    };
    p.x = clampAxis(p.x, data.width);
    p.z = clampAxis(p.z, data.height);
    // The height is read last because it depends on the clamped x and z.
    p.y = heightAt(p);
    return p;
}

vec3 TileMap::slideAgainstWalls(vec3 from, vec3 to, float radius, float stepHeight) const {
    if (from == to) return to;
    Cell start = cellAt(from);
    float reach = heightAt(from) + stepHeight;
    // A flat tile whose surface lies above what the mover can step onto holds it back.
    auto blocks = [&](vec3 probe, bool alongX) {
        // Staying in the start column or row never blocks, and neither do ramps and corner tiles,
        // whatever their height.
        Cell c = cellAt(probe);
        if (alongX ? c.x == start.x : c.z == start.z) return false;
        return reach < cellHeight(c.x, c.z, 0.5f, 0.5f) && tileAt(c.x, c.z).type == MapTile::kFlat;
    };
    // Each axis is stopped on its own, so a mover that hits a wall at an angle keeps the other
    // part of its move.
    float dx = to.x - from.x;
    vec3 probe = to;
    if (dx != 0.0f) probe.x += dx > 0 ? radius : -radius;
    if (blocks(probe, true)) {
        // The mover stops one radius short of its start cell's edge. In cell 3 of size 2 with
        // radius 0.4, a move to x = 6.8 probes 7.2 in cell 4 and ends at 6.99 - 0.4 = 6.59.
        if (dx < 0) to.x = std::max(to.x, cellPoint(start.x, start.z, 0, 0.5f).x + radius);
        else to.x = std::min(to.x, cellPoint(start.x, start.z, 1, 0.5f).x - radius);
    }
    float dz = to.z - from.z;
    // The second probe starts from the x already corrected above.
    probe = to;
    if (dz != 0.0f) probe.z += dz > 0 ? radius : -radius;
    if (blocks(probe, false)) {
        if (dz < 0) to.z = std::max(to.z, cellPoint(start.x, start.z, 0.5f, 0).z + radius);
        else to.z = std::min(to.z, cellPoint(start.x, start.z, 0.5f, 1).z - radius);
    }
    return to;
}

const TerrainLayer* TileMap::levelLayer(uint8_t level) const {
    if (level == 0) return nullptr;
    int slot = (level - 1) % MapData::kLayerSlots;
    // The map's override goes before the environment's layer. Callers must expect null, as for
    // level 0 or an unknown environment.
    if (data.layerOverrides[slot]) return findTerrainLayer(data.layerOverrides[slot]);
    const Environment* env = findEnvironment(data.environment);
    return env ? env->layers[slot] : nullptr;
}

const TerrainLayer* TileMap::layerAt(int x, int z) const { return levelLayer(tileAt(x, z).upper); }

vec3 TileMap::centre() const {
    return {float(data.width - 1) * data.tileSize * 0.5f, 0.0f, float(data.height - 1) * data.tileSize * 0.5f};
}

MapObject* TileMap::areaAt(vec3 p) {
    Cell c = cellAt(p);
    // Where areas overlap, the first in the list wins. An area's y is its row along z.
    for (MapObject& a : data.areas)
        if (c.x >= a.x && c.x < a.x + a.width && c.z >= a.y && c.z < a.y + a.height) return &a;
    return nullptr;
}

bool TileMap::isInsideArea(const MapObject& a, vec3 p) const {
    constexpr float kMargin = 0.1f;
    float t = data.tileSize;
    // A two-cell-wide area at column 3 with tile size 2 spans 5 to 9, so x must lie between 5.1
    // and 8.9.
    float left = float(a.x) * t - t * 0.5f, top = float(a.y) * t - t * 0.5f;
    return p.x > left + kMargin && p.x < left + float(a.width) * t - kMargin && p.z > top + kMargin &&
           p.z < top + float(a.height) * t - kMargin;
}

namespace {
template <typename Match>
MapObject* findIn(std::vector<MapObject>& list, Match match) {
    for (MapObject& o : list)
        if (match(o)) return &o;
    return nullptr;
}
}  // namespace

MapObject* TileMap::areaByName(uint16_t key) {
    // Key 0 is refused, as it would match the first area without a name key. The lookups by id
    // have no such rule.
    return key ? findIn(data.areas, [&](const MapObject& o) { return o.nameKey == key; }) : nullptr;
}
MapObject* TileMap::areaById(uint8_t id) {
    return findIn(data.areas, [&](const MapObject& o) { return o.id == id; });
}
MapObject* TileMap::objectByName(uint16_t key) {
    return key ? findIn(data.objects, [&](const MapObject& o) { return o.nameKey == key; }) : nullptr;
}
MapObject* TileMap::objectById(uint8_t id) {
    return findIn(data.objects, [&](const MapObject& o) { return o.id == id; });
}
MapObject* TileMap::objectOfClass(int32_t classNumber) {
    return findIn(data.objects, [&](const MapObject& o) { return o.classNumber() == classNumber; });
}

MapObject* TileMap::objectInDirection(vec3 direction) {
    MapObject* best = nullptr;
    float bestDot = 0.0f;
    vec3 middle = centre();
    for (MapObject& o : data.objects) {
        vec3 d = cellPoint(o.x, o.y, 0.5f, 0.5f) - middle;
        d.y = 0;
        // A zero vector cannot be normalized; it keeps a dot product of 0.
        if (glm::dot(d, d) > 0) d = glm::normalize(d);
        float dot = glm::dot(d, direction);
        // Only the angle counts, not the distance. Objects more than a right angle away are left
        // out, and on a tie the later one wins.
        if (dot >= bestDot) {
            bestDot = dot;
            best = &o;
        }
    }
    return best;
}

void TileMap::setFlag(uint8_t n, bool on) {
    if (n == 0) return;
    if (!on) {
        // Writing 0 frees the slot, which is why 0 cannot be a flag number.
        std::replace(std::begin(flags), std::end(flags), n, uint8_t(0));
        return;
    }
    if (hasFlag(n)) return;
    uint8_t* free = std::find(std::begin(flags), std::end(flags), uint8_t(0));
    // With all 64 slots taken the flag is not stored.
    if (free != std::end(flags)) *free = n;
}

bool TileMap::hasFlag(uint8_t n) const {
    return n != 0 && std::find(std::begin(flags), std::end(flags), n) != std::end(flags);
}

void TileMap::clearFlags() {
    logMessage("Clearing flags...\n");
    std::fill(std::begin(flags), std::end(flags), uint8_t(0));
    logMessage("Cleared flags...\n");
}

void TileMap::updateLoadFlags() {
    logMessage("Updating map flags...\n");
    // Copies the progress flag named by each load area into the map flag numbered by the area's
    // id, switching it off as well as on.
    for (const MapObject& a : data.areas)
        if (a.kind == MapObject::kLoad && a.nameKey) setFlag(a.id, progress().hasFlag(a.nameKey));
}

void TileMap::keepState() {
    if (listener) listener->keepMapState();
}

void TileMap::runClearedTrigger() {
    for (const MapObject& a : data.areas)
        if (a.kind == MapObject::kTrigger && a.flag && a.commandCount && hasFlag(uint8_t(a.flag))) {
            if (!listener || !listener->runSequence(a)) logMessage("Sequence %i not run: nothing runs sequences here\n", a.id);
            // One trigger at most runs, even when the listener turns it down.
            return;
        }
}

void TileMap::checkCleared() {
    if (!clearedLatch) {
        // The map counts as cleared until a living, drawable actor with category bit 4 is found
        // undefeated, so a map without any is cleared at once. The latch then holds until clear(),
        // and the trigger runs once per map.
        clearedLatch = true;
        for (const MapObject& o : data.objects) {
            MapEntity* e = o.entity;
            if (!MapClasses::isActor(o.classNumber()) || !isAlive(e) || !isDrawable(e)) continue;
            if ((e->categoryMask & 4) && !e->isDefeated()) {
                clearedLatch = false;
                break;
            }
        }
        if (clearedLatch) {
            setFlag(kClearedFlag, true);
            runClearedTrigger();
        }
    }
    updateLoadFlags();
}
