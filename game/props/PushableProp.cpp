/*
 * Moves a block over the map's cells when it is pushed. push() checks the way ahead and either
 * starts the slide or marks a push as pending, which update() turns into a slide once it has been
 * held long enough. wantedVelocity() supplies the speed while moving is set, countCells() ends the
 * slide after its share of cells, and onCollide() can end it sooner through stopSlide(). A block
 * that falls out waits for respawnTimer and is then dropped in again above its spawn point.
 */
#include "PushableProp.h"
#include "actors/Actor.h"
#include "audio/SoundSystem.h"
#include "objects/EffectPool.h"
#include "render/Camera.h"
#include "scene/CollisionChecker.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr int32_t kCrate = 2;
constexpr int32_t kBoulder = 8;
constexpr float kDropHeight = 15.0f;

// Crates, doors and gates, boulders, huts, tables, shelves, cupboards, benches, beds
// and obelisks: what a boulder does not roll through.
bool isFurnishing(int32_t c) { return c == 2 || (c >= 7 && c <= 14) || c == 16 || c == 17 || c == 20 || c == 25; }
}  // namespace

void PushableProp::start() {
    radius = 0.8f;
    Prop::start();
    setCollider(Collider::kMovable, vec3(1.5f, 1.2f, 1.5f), vec3(0.0f, 0.6f, 0.0f));
    collider->weight = 3.0f;
    acceleration = 1.0f;
    deceleration = 3.0f;
    usesMap = true;
    pauseOnFall = false;
    if (!map) return;
    uint8_t solvedFlag = uint8_t(mapObject->flag);
    // A block whose flag is set starts in the area with the same id as that flag, so a solved
    // puzzle stays solved. That place becomes its spawn point too, and it gets no automatic
    // direction.
    const MapObject* area = solvedFlag && map->hasFlag(solvedFlag) ? map->areaById(solvedFlag) : nullptr;
    if (area) {
        vec3 p = map->cellPoint(area->x, area->y, 0.5f, 0.5f);
        p.y = map->heightAt(p);
        setSpawn(p);
    } else if (const MapCommand* dir = findCommand(MapCommand::kDir)) {
        autoDirection = directionVector(dir->value);
    }
}

void PushableProp::startPushable(const PropLook& look) {
    // The common start comes first because the lines below replace its radius and collider.
    PushableProp::start();
    radius = look.radius;
    loadModel(look.model, look.texture, look.scale);
    setCollider(look.colliderKind, look.colliderSize, look.colliderOffset);
    shadowSize = look.shadowSize;
    shadow->setShape(look.shadowShape);
}

bool PushableProp::push(vec3 direction, bool immediate) {
    vec3 ahead = position + direction * 2.0f;
    if (CollisionChecker* checker = collisionChecker()) {
        // The probe is raised half a unit above the block's base. The block itself, entities that
        // are not running and colliders of a kind below kSolid do not stand in the way.
        Entity* e = checker->entityAtPoint(ahead + vec3(0.0f, 0.5f, 0.0f));
        if (e && e != this && isRunning(e) && e->collider->kind >= Collider::kSolid) return false;
    }
    if (heightBlocks && map && map->heightAt(ahead) > position.y + 0.5f) return false;
    slideDirection = direction;
    // A block already moving takes the new direction at once, but startSliding() then returns
    // early, so its cell count is not refilled.
    if (immediate || moving) startSliding();
    else pushPending = true;
    return true;
}

void PushableProp::startSliding() {
    if (moving) return;
    moving = true;
    if (map) {
        TileMap::Cell c = map->cellAt(position);
        lastCell[0] = int16_t(c.x);
        lastCell[1] = int16_t(c.z);
    }
    cellsLeft = cellsPerPush;
    fallSpeed = 0.0f;
    if (autoDirection == vec3(0.0f)) {
        SoundSystem::get().playSoundAt(slideSounds.pickRandom(), position, 0.7f);
        spawnEffect(this, EffectType::kDust, vec3(0.0f));
    }
    if (Camera* camera = Camera::active()) {
        float distance = glm::length(camera->transform.position - position);
        // The shake weakens with distance only up to 2 units: 0.3 at 1 unit, 0.15 from 2 units on.
        // The lower bound of 0.01 prevents a division by zero.
        camera->shake(0.3f / std::min(2.0f, std::max(distance, 0.01f)));
    }
}

vec3 PushableProp::wantedVelocity(float) { return moving ? slideDirection * slideSpeed : vec3(0.0f); }

void PushableProp::update(float dt) {
    if (isHudBusy()) return;
    // While the block waits to drop back in, nothing else runs: no motion, no pushes, no cell
    // counting.
    if (respawnTimer > 0.0f) {
        respawnTimer -= dt;
        if (respawnTimer <= 0.0f) dropBackIn();
        return;
    }
    if (pushCooldown > 0.0f) {
        // After a stop, the held time is kept at zero until the cooldown ends, so leaning on the
        // block does not send it off again at once.
        pushCooldown -= dt;
        slideDirection = vec3(0.0f);
        pushHeld = 0.0f;
    }
    // Read before the base update moves the block, so that a landing shows as a change.
    bool wasGrounded = grounded;
    MapEntity::update(dt);
    if (!wasGrounded && grounded) thud();
    if (aligning) alignToCell(dt);
    // Each push() call counts for a single frame, so the player must keep pushing until the summed
    // time passes pushDelay.
    if (pushPending) {
        pushHeld += dt;
        pushPending = false;
        if (pushHeld > pushDelay) startSliding();
    }
    if (moving) {
        pushHeld = 0.0f;
        pushPending = false;
        // onCollide() uses this time to tell a fresh slide from one well under way.
        slideTime += dt;
        countCells();
    } else {
        slideTime = 0.0f;
    }
    collider->weight = moving || aligning ? 2.0f : 3.0f;
    // A block with an automatic direction tries to set itself going whenever it rests on the
    // ground.
    if (grounded && autoDirection != vec3(0.0f) && !moving) push(autoDirection, true);
    heading = slideDirection;
}

void PushableProp::alignToCell(float dt) {
    if (!map) return;
    TileMap::Cell c = map->cellAt(position);
    vec3 centre = map->cellPoint(c.x, c.z, 0.5f, 0.5f);
    // At most 3 units per second, and the clamp keeps it from overshooting the middle.
    float step = 3.0f * dt;
    // While sliding, only the axis across the motion is corrected, since a pull along it would
    // work against the slide. At rest both axes are.
    bool alongX = moving && std::fabs(slideDirection.x) > std::fabs(slideDirection.z);
    bool alongZ = moving && std::fabs(slideDirection.z) > std::fabs(slideDirection.x);
    if (!alongX) position.x += std::clamp(centre.x - position.x, -step, step);
    if (!alongZ) position.z += std::clamp(centre.z - position.z, -step, step);
}

void PushableProp::countCells() {
    if (!map) return;
    TileMap::Cell c = map->cellAt(position);
    if (c.x == lastCell[0] && c.z == lastCell[1]) return;
    onCellEntered(c.x, c.z);
    // With 1 cell per push, the first border crossed ends the slide and alignToCell() draws the
    // block on to the middle. A count that starts at 0 goes to -1 instead, so the crossing does
    // not stop the block.
    if (--cellsLeft == 0) {
        moving = false;
        slideDirection = vec3(0.0f);
    }
    lastCell[0] = int16_t(c.x);
    lastCell[1] = int16_t(c.z);
}

void PushableProp::onCollide(Entity* other) {
    MapEntity::onCollide(other);
    // Contacts in the first 0.2 seconds are ignored, so whatever touches the block at the outset
    // does not stop it. Actors are hurt only after 0.5 seconds.
    if (slideTime <= 0.2f || !isRunning(other)) return;
    Actor* actor = asActor(other);
    if (slideTime > 0.5f && actor) actor->takeHit(this, impactDamage, 1.0f);
    int32_t c = isMapEntity(other) ? static_cast<MapEntity*>(other)->classId : 0;
    // Rule 0 stops at anything, 1 at actors and furnishings, 2 at furnishings alone, and higher
    // values only at crates.
    bool stops = hitRule == 0 || (hitRule <= 1 && actor) || (hitRule <= 2 && isFurnishing(c)) || c == kCrate;
    if (stops) stopSlide();
    // A boulder thuds even when it rolls on through what it hit.
    if (stops || classId == kBoulder) thud();
    spawnEffect(this, EffectType::kDust, vec3(0.0f));
}

void PushableProp::stopSlide() {
    pushPending = false;
    slideDirection = vec3(0.0f);
    aligning = true;
    pushCooldown = 0.5f;
    slideVelocity = vec3(0.0f);
    fallSpeed = 0.0f;
    moving = false;
}

void PushableProp::onFellOut() {
    // Further calls during the wait must not restart the timer, or the block might never return.
    if (respawnTimer > 0.0f) return;
    respawnTimer = 1.0f;
    collider->kind = Collider::kOff;
}

void PushableProp::dropBackIn() {
    respawnTimer = 0.0f;
    resetMotion();
    moving = false;
    slideDirection = vec3(0.0f);
    // The block falls from 15 units above its spawn point, so it lands through the normal fall in
    // update().
    position = spawnPosition + vec3(0.0f, kDropHeight, 0.0f);
    // Solid again as it drops in, so the player can push it once more.
    collider->kind = Collider::kMovable;
}
