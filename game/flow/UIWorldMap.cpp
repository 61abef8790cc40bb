/*
 * Turns the progress record into a flat list of placed tiles, then draws that list through a
 * movable view. A rebuild lays down cell tiles, then links, then markers, and the list order is
 * the drawing order. Rendering reads only the list, so newly visited maps, a changed position or
 * switched display options show after the next rebuild. Moving the view needs none.
 */
#include "UIWorldMap.h"
#include "Progress.h"
#include "WorldMap.h"
#include "core/NameHash.h"
#include <glm/geometric.hpp>

namespace {
constexpr const char* kPicture = "mats/worldmap.png";
constexpr uint8_t kColumns = 4, kRows = 6;
constexpr float kPictureSize = 512.0f;
// A tile is drawn at this fraction of the picture's size.
constexpr float kTileScale = 0.0625f;
// Map units per grid step, and from a cell to its link tile, at zoom 1.
constexpr float kGridUnits = 16.0f;
constexpr float kLinkDistance = 18.0f;
// The position marker is larger and centred on its cell.
constexpr float kPositionSize = 1.5f;
// Half the extra size: at zoom 1 the marker is 48 units wide against a tile's 32, so it starts 8
// units up and left.
constexpr float kPositionShift = -8.0f;
// Of the goals reached, the latest in the table is marked.
const char* const kGoals[] = {"black2", "far3", "black4", "towerf5"};

bool isGoal(uint16_t key) {
    for (const char* goal : kGoals)
        if (nameHash(goal) == key) return true;
    return false;
}

// Zero stands for no marker, which works because the Tile values start at 1.
uint8_t placeMarker(uint16_t key) {
    if (key == nameHash("town")) return UIWorldMap::kTown;
    if (key == nameHash("town2")) return UIWorldMap::kShop;
    if (key == nameHash("black5")) return UIWorldMap::kTower;
    return 0;
}

// A cell without such a flag holds 0 there, which counts as nothing left to find.
bool unset(uint16_t flag) { return flag != 0 && !progress().hasFlag(flag); }

bool somethingLeft(const WorldMapCell& cell) { return unset(cell.dragon) || unset(cell.cooler) || unset(cell.collect); }
}  // namespace

UIWorldMap::UIWorldMap() { layer = 100; }

void UIWorldMap::onAdded() { sprite.setImage(kPicture); }

// At zoom 1 this gives 512 * 0.0625 = 32 map units, two grid steps. Corners are stored with the
// zoom already applied while this reads it live, so a new zoom needs a rebuild to keep the two in
// step.
float UIWorldMap::tileSide() const { return kPictureSize * kTileScale * zoom; }

vec2 UIWorldMap::cellCorner(const WorldMapCell& cell) const { return vec2(cell.x, cell.y) * kGridUnits * zoom; }

void UIWorldMap::add(uint8_t tile, vec2 at, float size) { tiles.push_back({tile, at, size}); }

void UIWorldMap::rebuild() {
    loadWorldMap(false);
    tiles.clear();
    const Progress& p = progress();
    for (uint16_t i = 0; i < worldMapCellCount(); ++i) {
        const WorldMapCell& cell = *worldMapCell(i);
        // An unvisited shortcut stays unknown even when the map before it has been visited; other
        // cells show as next then.
        uint8_t tile = kUnknown;
        if (p.visited(cell.key))
            tile = cell.shortcut ? kShortcut : kVisited;
        else if (p.visited(cell.prev) && !cell.shortcut)
            tile = kNext;
        add(tile, cellCorner(cell));
    }
    // Links and markers go over every cell, so no neighbour covers them.
    addLinks();
    addOverlays();
}

void UIWorldMap::addLinks() {
    const Progress& p = progress();
    for (uint16_t i = 0; i < worldMapCellCount(); ++i) {
        const WorldMapCell& cell = *worldMapCell(i);
        // A link needs both ends visited; a zero offset means the cell has none to draw.
        if (!p.visited(cell.key) || !p.visited(cell.prev) || (cell.px == 0 && cell.py == 0)) continue;
        add(cell.px ? kLinkAcross : kLinkUpDown, cellCorner(cell) + vec2(cell.px, cell.py) * kLinkDistance * zoom);
    }
}

void UIWorldMap::addOverlays() {
    const Progress& p = progress();
    const WorldMapCell* goal = nullptr;
    // No early exit: a later match replaces an earlier one, so table order decides, not the order
    // of kGoals.
    for (uint16_t i = 0; i < worldMapCellCount(); ++i)
        if (isGoal(worldMapCell(i)->key) && p.visited(worldMapCell(i)->key)) goal = worldMapCell(i);
    for (uint16_t i = 0; i < worldMapCellCount(); ++i) {
        const WorldMapCell& cell = *worldMapCell(i);
        const vec2 at = cellCorner(cell);
        const bool here = cell.key == p.currentMap;
        if (p.visited(cell.key)) {
            if (showEnvironments && environmentIcon(cell.env)) add(environmentIcon(cell.env), at);
            if (showMarkers && placeMarker(cell.key)) add(placeMarker(cell.key), at);
            if (showMarkers && &cell == goal) add(kGoal, at);
            if (showMarkers && somethingLeft(cell)) add(kSomethingLeft, at);
            if (showPosition && here) add(kPosition, at + vec2(kPositionShift * zoom), kPositionSize);
        }
        // Outside the visited test, since the way may point to a map not yet reached.
        if (p.wayKey != 0 && cell.key == p.wayKey) add(here ? kWayHere : kWayAway, at);
    }
}

bool UIWorldMap::cellCentre(uint16_t mapKey, vec2& out) const {
    for (uint16_t i = 0; i < worldMapCellCount(); ++i) {
        const WorldMapCell& cell = *worldMapCell(i);
        if (cell.key != mapKey) continue;
        // The corner plus half a side, matching the middle that render measures from for a tile of
        // size 1.
        out = cellCorner(cell) + vec2(tileSide() * 0.5f);
        return true;
    }
    return false;
}

void UIWorldMap::setView(vec2 screenCentre, vec2 mapCentre, float scale, float extent) {
    viewScreen = screenCentre;
    viewCentre = mapCentre;
    viewScale = scale;
    viewExtent = extent;
}

void UIWorldMap::render() {
    const float side = tileSide();
    for (const PlacedTile& t : tiles) {
        // Larger tiles are measured from their own middle, so the position marker is kept or
        // dropped together with the cell under it.
        const vec2 middle = t.at + vec2(side * t.size * 0.5f);
        if (viewExtent > 0.0f && glm::distance(middle, viewCentre) > viewExtent) continue;
        const vec2 at = viewScreen + (t.at - viewCentre) * viewScale;
        sprite.setCellIndex(t.tile, kColumns, kRows);
        sprite.setSize(side * t.size * viewScale, side * t.size * viewScale);
        sprite.position = vec3(at, 0.0f);
        sprite.render();
    }
}
