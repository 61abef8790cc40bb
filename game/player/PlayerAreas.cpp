// Normal play: prompts kept or dropped, the areas the player walks through (triggers,
// spawn points, messages, exits), the safe cell a fall returns to and the map's edges.
#include "Player.h"
#include "core/InputManager.h"
#include "core/Log.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/SaveSlots.h"
#include "world/MapClasses.h"
#include "world/MapObject.h"
#include "world/TileMap.h"

namespace {
// Drives a frame of free play and the ways off a map. normalPlay settles hiding and the current
// prompt first, then hands the player's cell to followAreas, noteSafeCell and leaveByEdges in that
// order. They share currentArea, the area stood in, and promptTile, the cell whose entry action or
// prompt is already done. Once pendingMap holds a name, neither exit areas nor map edges are
// tested again.
constexpr float kExitWalk = 1.5f;

void resetHud() {
    if (GameUI* hud = GameUI::instance()) hud->reset();
}

bool isReadable(int32_t c) { return c == MapClasses::kScroll || c == MapClasses::kSign; }
}  // namespace

// Returns false when hiding or using the prompt took the whole frame; areas, safe cells and edges
// are then left for a later frame.
bool Player::normalPlay(float) {
    if (stayHidden()) return false;
    keepPrompt();
    if (promptTarget) {
        if (lastUsePoint != vec3(0.0f) && isAlive(promptTarget->entity)) faceToward(promptTarget->entity);
        if (InputManager::instance().isActionPressed(1)) {
            // Button 1 both strikes and uses, and update has already queued the strike, so it is
            // taken back here.
            strikeQueued = false;
            use(promptTarget);
            return false;
        }
        // A prompt from an area lasts as long as the area does; one from an object ends when the
        // player leaves the cell it was shown in.
        if (promptTarget != currentArea && cell() != promptTile) {
            promptTarget = nullptr;
            promptTile = kNoCell;
            resetHud();
        }
    }
    if (!map) return true;
    followAreas();
    // Once the player is off the cell it is forgotten, so coming back to it counts as a new entry
    // for enterArea.
    if (cell() != promptTile) promptTile = kNoCell;
    noteSafeCell();
    if (controlFactor > 1.0f && groundHeight <= 0.3f) controlFactor = 1.0f;
    if (pendingMap.empty()) leaveByEdges();
    if (cell() == readTile) return true;
    readTile = kNoCell;
    if (promptTarget && isReadable(promptTarget->classNumber()) && promptTarget->kind == MapObject::kModel) {
        promptTarget = nullptr;
        resetHud();
    }
    return true;
}

// Needs a promptTarget. The squared limit 2.5 is about 1.58 units, height included. The flat
// direction may then lie up to 120 degrees from the heading, so only a target well behind the
// player fails.
bool Player::promptTargetInView() const {
    const MapEntity* e = promptTarget->entity;
    if (!isAlive(e)) return false;
    vec3 d = e->position - position;
    if (glm::dot(d, d) > 2.5f) return false;
    d.y = 0.0f;
    // The zero test comes first because a vector of no length cannot be normalized.
    return glm::dot(d, d) == 0.0f || glm::dot(heading, glm::normalize(d)) >= -0.5f;
}

// Only townsfolk and readable models are held to distance and facing here; the others rely on the
// cell test in normalPlay.
void Player::keepPrompt() {
    if (!promptTarget || promptTarget->kind != MapObject::kModel) return;
    int32_t c = promptTarget->classNumber();
    if (!MapClasses::isTownsfolk(c) && !isReadable(c)) return;
    if (promptTargetInView()) return;
    dropPrompt();
}

void Player::dropPrompt() {
    promptTarget = nullptr;
    resetHud();
}

void Player::followAreas() {
    CellPair here = cell();
    MapObject* area = map->areaAt(position);
    if (area && area != currentArea)
        enterArea(area, here);
    else if (!area && currentArea)
        leaveAreas(here);
    if (!area || area->kind != MapObject::kMapExit || area == spawnArea || !pendingMap.empty()) return;
    // An exit waits until the player is 1.5 units from where the area was entered: 1.0 units in
    // does nothing, 1.5 goes on.
    if (glm::distance(position, areaEntryPoint) < kExitWalk) return;
    if (OrvathGame::isGameMode(1) || map->isInsideArea(*area, position)) leaveBy(area);
}

void Player::enterArea(MapObject* area, CellPair here) {
    if (!currentArea) logMessage("enter area %s\n", area->name.str(""));
    currentArea = area;
    promptTarget = nullptr;
    resetHud();
    // On a cell already dealt with, the area becomes current but its action is not repeated, so
    // wavering on the border does not fire a trigger twice.
    if (here == promptTile) return;
    switch (area->kind) {
        case MapObject::kTrigger:
            use(area);
            if (area->flag != 0) map->setFlag(uint8_t(area->flag), true);
            break;
        case MapObject::kSpawn:
            progress().setSavePointMap(area->nameKey);
            saveGame();
            // The middle cell by whole-number division: x 4 with width 3 gives column 5, and width
            // 4 gives column 6.
            spawnPosition = map->cellPoint(area->x + area->width / 2, area->y + area->height / 2, 0.5f, 0.5f);
            break;
        case MapObject::kMessage: showPromptFor("Inspect", area); break;
        default: break;
    }
    promptTile = here;
    areaEntryPoint = position;
}

// Needs a currentArea. The exit test must come before the pointers are cleared, since it reads
// both of them.
void Player::leaveAreas(CellPair here) {
    if (spawnArea && currentArea->kind == MapObject::kMapExit && currentArea != spawnArea) leaveBy(currentArea);
    currentArea = spawnArea = promptTarget = nullptr;
    promptTile = here;
    resetHud();
}

// Keeps the cell stood on and the flat, dry one before it. Stepping from (3,5) to (4,5) at equal
// height makes (3,5) the safe cell.
void Player::noteSafeCell() {
    CellPair here = cell();
    // The cell the player now stands on: the physics step measured the one it left. Water
    // is never a safe place to come back to.
    const MapTile& tile = map->tileAt(here.x, here.z);
    if (!grounded || tile.type != MapTile::kFlat || tile.upper == MapTile::kWaterLevel || here == lastGroundTile) return;
    if (lastGroundTile.valid()) {
        // A step between heights is no safe way back.
        if (map->cellHeight(lastGroundTile.x, lastGroundTile.z, 0.5f, 0.5f) != map->cellHeight(here.x, here.z, 0.5f, 0.5f))
            lastGroundTile = kNoCell;
        // After a change of height this stores kNoCell, and a fall then uses respawn until the
        // next level step.
        safeTile = lastGroundTile;
    }
    lastGroundTile = here;
}

// Needs a map. The player must be well outside and heading outward within 60 degrees: with a width
// of 20, east needs column 22 or more and west column -2 or less.
void Player::leaveByEdges() {
    MapObject* exits = map->data.edgeExits;
    auto has = [&](int edge) { return exits[edge].kind == MapObject::kMapExit; };
    CellPair c = cell();
    const int w = map->data.width, h = map->data.height;
    if (c.z < -1 && has(MapData::kNorth) && heading.z < -0.5f)
        leaveBy(&exits[MapData::kNorth]);
    else if (c.x > w + 1 && has(MapData::kEast) && heading.x > 0.5f)
        leaveBy(&exits[MapData::kEast]);
    else if (c.z > h + 1 && has(MapData::kSouth) && heading.z > 0.5f)
        leaveBy(&exits[MapData::kSouth]);
    else if (c.x < -1 && has(MapData::kWest) && heading.x < -0.5f)
        leaveBy(&exits[MapData::kWest]);
}
