/*
 * Handles the player's arrival on and departure from maps, along with the choice of model and the
 * packing of stats. enterMap and respawn drop the pending map, place the player and call walkIn
 * for the first steps inward; leaveBy records the area, the destination name and the side to walk
 * off. Direction 0 means no such walk in either case. weaponType is the stored choice that start
 * and setSpawn put into effect.
 */
#include "Player.h"
#include "Party.h"
#include "core/NameHash.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "scene/Collider.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <algorithm>

namespace {
constexpr float kChookScale = 0.4f;
constexpr float kBlacksmithScale = 0.34f;
}  // namespace

vec3 exitVector(uint32_t direction) { return directionVector(int(direction)); }

Player::Player() : Actor(MapClasses::kPlayer) { categoryMask = kPlayerSide; }

void Player::start() {
    MapEntity::strikeCounter = 0;
    setWeapon(weaponType);
    Actor::start();
    moveInput = vec2(0.0f);
    walkSpeed = 7.0f;
    stepHeight = 0.72f;
    corpseTime = 2.7f;
    stepDistance = 2.0f;
    stepGain = 1.0f;
    promptTarget = nullptr;
}

CellPair Player::cell() const {
    if (!map) return kNoCell;
    TileMap::Cell c = map->cellAt(position);
    return {int16_t(c.x), int16_t(c.z)};
}

void Player::freshCollider() { setCollider(Collider::kMovable, vec3(0.0f), vec3(0.0f)); }

void Player::setSpawn(vec3 at) {
    currentArea = nullptr;
    hideout.reset();
    if (collider) collider->kind = Collider::kMovable;
    Actor::setSpawn(at);
    promptTile = cell();
    if (GameUI* hud = GameUI::instance()) hud->reset();
    walkTarget = vec3(kNoWalkTarget);
    exitDirection = 0;
    promptTarget = nullptr;
    setWeapon(weaponType);
    visible = true;
    freshCollider();
    wallSlide = OrvathGame::isGameMode(1) ? 0.0f : 1.0f;
}

void Player::respawn() {
    pendingMap.set(nullptr);
    Actor::respawn();
    promptTile = cell();
    spawnArea = currentArea = map ? map->areaAt(position) : nullptr;
    visible = true;
    walkIn();
    promptTarget = nullptr;
    freshCollider();
}

void Player::enterMap(vec3 at, uint32_t direction) {
    pendingMap.set(nullptr);
    entryDirection = direction;
    lastItemObject = 0;
    setSpawn(at);
    // This must follow setSpawn, which clears the walk target.
    walkIn();
}

void Player::walkIn() {
    if (entryDirection != 0) {
        float tile = map ? map->data.tileSize : 2.0f;
        walkTarget = position + exitVector(entryDirection) * tile;
    }
    exitDirection = 0;
    promptTarget = nullptr;
}

void Player::leaveBy(MapObject* area) {
    if (!area || health == 0 || corpseTimer > 0.0f) return;
    const char* name = area->name.str();
    const char* here = map ? map->data.name.str("") : "";
    // An area that names the current map, or no map, leaves nothing pending.
    pendingMap.set(name && nameHash(name) != nameHash(here) ? name : nullptr);
    promptTarget = nullptr;
    currentArea = area;
    CellPair c = cell();
    // Clamping keeps the offset within the area: one at 10 with width 3 gives 2 for cell 12 and 3
    // for cell 15.
    exitOffset[0] = uint8_t(std::clamp(c.x - area->x, 0, int(area->width)));
    exitOffset[1] = uint8_t(std::clamp(c.z - area->y, 0, int(area->height)));
    exitDirection = 0;
    if (!map) return;
    // An exit on the map's border is walked off through it.
    const int w = map->data.width, h = map->data.height;
    // The axis on which the area lies farther from the centre wins: on a 20 by 20 map, (19, 8)
    // gives 2 < 9, so x decides, 19 lies past 18, and the direction is 2.
    if (std::abs(area->y - h / 2) < std::abs(area->x - w / 2)) {
        if (area->x > 0 && area->x <= w - 2) return;
        exitDirection = area->x > 0 ? 2 : 4;
    } else {
        // Rows 1 to h - 2 are inside the map and leave the direction 0.
        if (area->y > 0 && area->y <= h - 2) return;
        exitDirection = area->y > 0 ? 3 : 1;
    }
}

bool Player::isLoadedModel(const char* file) const { return modelKey == nameHash(file); }

void Player::loadModel() {
    if (OrvathGame::isGameMode(2)) {
        if (!isLoadedModel("models/chook.iqm"))
            loadModelFile("models/chook.iqm", "models/chook.iqm", kChookScale, "models/chookbomb.png",
                          "shaders/standard.dsh");
        // Storing the key lets the next call skip loading until the mode or the dress changes the
        // file.
        modelKey = nameHash("models/chook.iqm");
    } else {
        const char* file = wearsDress() ? "models/blacksmithdress.iqm" : "models/blacksmith2.iqm";
        if (!isLoadedModel(file))
            loadModelFile(file, "models/blacksmith.iqm", kBlacksmithScale, "models/blacksmith2.png");
        modelKey = nameHash(file);
    }
    Actor::loadModel();
}

void Player::readStats(uint8_t* out) const {
    out[0] = health;
    out[1] = maxHealth;
    out[2] = chicken;
    out[3] = eskyLevel;
    // The low byte goes first: 258 becomes 2, 1, 0, 0, which writeStats joins in the same order.
    for (int i = 0; i < 4; ++i) out[4 + i] = uint8_t(weaponType >> (8 * i));
}

void Player::writeStats(const uint8_t* in) {
    health = in[0];
    maxHealth = in[1];
    chicken = in[2];
    eskyLevel = in[3];
    // Cleared because the bytes below are combined with OR.
    weaponType = 0;
    for (int i = 0; i < 4; ++i) weaponType |= uint32_t(in[4 + i]) << (8 * i);
}
