/*
 * Moves a body over the tile map and answers hits, falls and contacts. An update steers, looks
 * ahead for walls, mixes in slipping, follows the ground or falls, and only then writes the
 * position, so the order of the steps matters. They share the velocities, the knock timer and the
 * tile data under the body. onCollide leaves a contact direction that the next update uses and
 * then clears. The link with the map object runs both ways, and a shared placeholder takes its
 * place once it is broken.
 */
#include "MapEntity.h"
#include "Environment.h"
#include "MapData.h"
#include "Shadow.h"
#include "TileMap.h"
#include "EntityAxes.h"
#include "audio/SoundSystem.h"
#include "core/NameHash.h"
#include "objects/EffectPool.h"
#include "render/Camera.h"
#include "scene/Collider.h"
#include <cmath>

namespace {
constexpr float kMaxFallSpeed = 20.0f;
constexpr float kMaxSlideSpeed = 5.0f;
constexpr float kKnockTime = 0.5f;
constexpr float kHitCooldown = 0.2f;
constexpr float kThudCooldown = 0.07f;
constexpr uint8_t kHideValue = 1;

float lengthSq(vec3 v) { return glm::dot(v, v); }

vec3 lerpClamped(vec3 a, vec3 b, float t) {
    t = clamp01(t);
    return a * (1.0f - t) + b * t;
}
}  // namespace

uint32_t MapEntity::strikeCounter = 0;

MapObject& noMapObject() {
    static MapObject none;
    return none;
}

// Members initialise in declaration order: Shadow gets this entity before mapObject, radius and
// map are set, so its constructor must not read them.
MapEntity::MapEntity(int32_t classId)
    : classId(classId), shadow(std::make_unique<Shadow>(this)), mapObject(&noMapObject()) {}

MapEntity::~MapEntity() {
    // Reads the map object, which must therefore outlive the entity unless the link was broken
    // earlier. The comparison spares an object that by now names another entity.
    if (mapObject && mapObject->entity == this) mapObject->entity = nullptr;
}

const MapCommand* MapEntity::findCommand(int32_t code) const {
    if (!map || !mapObject) return nullptr;
    uint8_t count = 0;
    const MapCommand* commands = map->data.commandsOf(*mapObject, count);
    for (uint8_t i = 0; i < count; ++i)
        if (commands[i].code == code) return &commands[i];
    return nullptr;
}

void MapEntity::onAdded() {
    // Finds the command only if map and mapObject were set before the entity was added.
    const MapCommand* hide = findCommand(MapCommand::kHide);
    if (hide && hide->value == kHideValue) setActive(false);
}

void MapEntity::start() {
    if (collider && collider->kind == Collider::kUnset) setCollider(Collider::kOff, vec3(0.0f), vec3(0.0f));
    if (!spawnSet) setSpawn(position);
}

void MapEntity::render() {
    if (isDrawable(this) && visible && shadowSize > 0.001f) shadow->draw(shadowSize);
}

void MapEntity::forgetMapObject() {
    if (mapObject && mapObject->entity == this) mapObject->entity = nullptr;
    mapObject = &noMapObject();
}

void MapEntity::detach() {
    forgetMapObject();
    Entity::detach();
}

void MapEntity::destroy() {
    if (mapObject && mapObject->entity) {
        mapObject->entity = nullptr;
        mapObject = &noMapObject();
    }
    Entity::destroy();
}

void MapEntity::setCollider(int32_t kind, vec3 size, vec3 offset) {
    if (!collider) collider = new Collider(this, size, offset);
    collider->kind = kind;
    // A size shorter than 0.1 counts as none given: a radius of 0.5 then makes a box of 1 by 1 by
    // 1, offset 0.5 upwards.
    if (lengthSq(size) < 0.01f) {
        size = vec3(2.0f * radius);
        offset = vec3(0.0f, radius, 0.0f);
    }
    collider->size = size;
    collider->offset = offset;
}

void MapEntity::resetMotion() {
    velocity = moveVelocity = slideVelocity = contactDirection = vec3(0.0f);
    fallSpeed = 0.0f;
    knockTime = 0.0f;
    inWater = false;
}

void MapEntity::setSpawn(vec3 at) {
    spawnPosition = at;
    spawnRotation = rotation;
    respawn();
    spawnSet = true;
}

void MapEntity::respawn() {
    resetMotion();
    position = spawnPosition;
    rotation = spawnRotation;
}

bool MapEntity::takeHit(Entity* source, float, float force) {
    knockFrom(source, force);
    return true;
}

vec3 MapEntity::awayFrom(Entity* source) const {
    vec3 d = source ? position - source->position : vec3(0.0f);
    // Without a source, or from one standing on the same spot, the knock goes backwards.
    if (d.x == 0.0f && d.z == 0.0f) d = -forwardOf(*this);
    // Turns the push about 27 degrees to one side. For d = (0, 0, 2) the side is (-1, 0, 0), so an
    // even counter gives (-1, 0, 2) and an odd one (1, 0, 2) before normalising.
    vec3 side = glm::cross(d, vec3(0, 1, 0)) * 0.5f;
    d += (strikeCounter & 1) ? -side : side;
    d.y = 0.0f;
    return lengthSq(d) > 0.0f ? glm::normalize(d) : vec3(0, 1, 0);
}

void MapEntity::knockFrom(Entity* source, float force) {
    if (knockTime > 0.0f) return;
    knockback(awayFrom(source), force);
}

void MapEntity::knockback(vec3 direction, float force) {
    if (knockTime > 0.0f) return;
    // steer moves a knocked body by heading * -knockSpeed, so facing against the push moves it
    // along the push. Force 1 starts at 15 units a second and loses 60 a second: the motion ends
    // after 0.25 s, while the knock lasts 0.5 s at a knockDecay of 1.
    heading = -direction;
    knockTime = kKnockTime;
    knockSpeed = 15.0f * force;
    playHitSound(direction);
}

void MapEntity::bumpFrom(Entity* source) { playHitSound(awayFrom(source)); }

void MapEntity::playHitSound(vec3) {
    // Hits, thuds and splashes share this one cooldown, so each of them silences the others while
    // it runs.
    if (soundCooldown > 0.0f) return;
    SoundSystem::get().playSoundAt(hitSounds.pickRandom(), position, 0.35f * hitVolume);
    soundCooldown = kHitCooldown;
    Camera::shakeActive(0.2f);
}

void MapEntity::thud() {
    if (soundCooldown > 0.0f) return;
    uint8_t mixed = SoundSystem::get().playSoundAt(thudSounds.pickRandom(), position, 0.5f);
    float v = float(mixed) / 255.0f;
    spawnEffect(this, EffectType::kDust, vec3(0.0f));
    Camera::shakeActive(0.4f * v);
    soundCooldown = kThudCooldown;
}

void MapEntity::leaveWorld() {
    // Nothing keeps an entity that left the world. It may be in the middle of a collision
    // pass or a hit that goes on using it, so it is marked, and its scene deletes it when it
    // next sweeps its list.
    forgetMapObject();
    state = kDestroyed;
}

void MapEntity::onFellOut() {
    if (pauseOnFall) setActive(false);
}

void MapEntity::onEnterWater() {
    // followGround sets layerUnder just before this call, so it names the liquid being entered.
    if (soundCooldown > 0.0f || position.y < kFallOut || !visible) return;
    bool lava = layerUnder && layerUnder->id == nameHash("lava");
    spawnEffect(this, lava ? EffectType::kSplashLava : EffectType::kSplash, vec3(0.0f, -0.5f, 0.0f));
    soundCooldown = 1.0f;
}

void MapEntity::steer(float dt) {
    if (knockTime > 0.0f) {
        moveVelocity = heading * -knockSpeed;
        if (knockSpeed > 0.0f) knockSpeed = std::max(0.0f, knockSpeed - dt * 60.0f);
        knockTime = std::max(0.0f, knockTime - dt * knockDecay);
        moving = true;
        return;
    }
    vec3 wanted = wantedVelocity(dt);
    float rate = clamp01(lengthSq(wanted) > lengthSq(moveVelocity) ? acceleration : deceleration);
    moveVelocity = lerpClamped(moveVelocity, wanted, damp(rate, dt));
    moving = lengthSq(moveVelocity) > 0.01f;
    // Without a wanted motion the last heading stays, and a near-zero vector is not normalised.
    if (lengthSq(wanted) > 0.01f) heading = glm::normalize(wanted);
}

// Looks ahead along the motion for raised tiles and solids; returns the slip that holds.
float MapEntity::checkAhead(float slip) {
    // update calls this only when the summed motion is longer than about 0.03, so there is a
    // length to divide by.
    vec3 d = glm::normalize(moveVelocity + slideVelocity);
    float reach = wallSlide != 0.0f ? radius * 1.05f : radius;
    vec3 probe = position + d * reach;
    float h = map->heightAt(probe);
    // With the default stepHeight of 0.5, a body at height 1.0 walks onto ground at 1.5 but is
    // stopped by ground at 1.6.
    if (h > position.y + stepHeight) {
        moving = false;
        TileMap::Cell c = map->cellAt(probe);
        const TerrainLayer* layer = map->layerAt(c.x, c.z);
        if (layer && layer->damage > 0) takeHit(nullptr, float(layer->damage), 1.0f);
        onBlocked(d);
    }
    if (!moving) {
        moveVelocity = vec3(0.0f);
        knockSpeed = 0.0f;
    }
    if (lengthSq(contactDirection) > 0.1f && glm::dot(d, contactDirection) > 0.0f) {
        // Only the axis on which the contact mainly lies is stopped; the other keeps its speed, so
        // the body can slip past.
        if (std::fabs(contactDirection.x) > std::fabs(contactDirection.z)) moveVelocity.x = 0.0f;
        else moveVelocity.z = 0.0f;
        moving = lengthSq(moveVelocity) > 0.01f;
    }
    if (moving && knockTime <= 0.0f && position.y > h + 0.1f) slip = 0.0f;
    if (lengthSq(slideVelocity) > 0.1f) {
        vec3 probe2 = position + glm::normalize(slideVelocity) * radius;
        if (map->heightAt(probe2) > position.y + stepHeight) slideVelocity = vec3(0.0f);
    }
    return slip;
}

void MapEntity::followGround(float dt, vec3& next) {
    groundHeight = map->heightAt(position);
    TileMap::Cell c = map->cellAt(position);
    cellX = int16_t(c.x);
    cellZ = int16_t(c.z);
    tileUnder = map->tileAt(c.x, c.z);
    levelUnder = tileUnder.upper;
    layerUnder = map->levelLayer(levelUnder);
    // Only the upper level counts: flat water has level 7 there, while a shore corner has it as
    // its lower level and goes by heightAt.
    if (levelUnder == MapTile::kWaterLevel) {
        groundHeight = waterFloor;
        if (position.y < 0.0f && !inWater && fallSpeed > 0.0f) {
            inWater = true;
            fallSpeed = 0.0f;
            onEnterWater();
        }
    } else if (groundHeight <= -1.0f) {
        groundHeight = kFallOut;
    }
    if (groundHeight < position.y) {
        if (fallSpeed < kMaxFallSpeed) fallSpeed += dt * 60.0f;
        // A body with a negative fall speed is rising and is left alone here, or it could never
        // leave the ground.
        grounded = false;
    } else if (fallSpeed >= 0.0f) {
        fallSpeed = 0.0f;
        next.y = groundHeight;
    }
    // Catches a fall that would pass through the floor in one step: from 1.0 at speed 20, a step
    // of 1/60 s leads to 0.67, and ground at 0.8 lifts it back to 0.8.
    if (groundHeight > next.y) next.y = groundHeight;
}

void MapEntity::update(float dt) {
    if (soundCooldown > 0.0f) soundCooldown -= dt;
    steer(dt);
    // The layer is the one followGround found in the previous update, and null before the first.
    float slip = layerUnder ? layerUnder->slip : 0.0f;
    if (map && lengthSq(moveVelocity + slideVelocity) > 0.001f) slip = checkAhead(slip);
    if (slip > 0.0f) {
        slideVelocity += moveVelocity * dt * 2.0f;
        if (lengthSq(slideVelocity) > kMaxSlideSpeed * kMaxSlideSpeed)
            slideVelocity = glm::normalize(slideVelocity) * kMaxSlideSpeed;
        moveVelocity *= 0.3f;
    } else {
        slideVelocity = vec3(0.0f);
    }
    velocity = moveVelocity + slideVelocity;
    // With a gravityScale of 0 the vertical part of the steered motion stays in force.
    if (gravityScale != 0.0f) velocity.y = -fallSpeed * gravityScale;
    // Assumed until followGround finds the floor below the body; without a map it stays true.
    grounded = true;
    vec3 next = position + velocity * dt;
    if (map && usesMap) followGround(dt, next);
    if (grounded) inWater = false;
    bool slides = grounded && wallSlide != 0.0f && map;
    position = slides ? map->slideAgainstWalls(position, next, radius, stepHeight) : next;
    afterMove(dt);
    // The floor of a pit is kFallOut itself and followGround clamps to it, so the test must
    // include equality.
    if (position.y <= kFallOut) onFellOut();
    contactDirection = vec3(0.0f);
}

void MapEntity::onCollide(Entity* other) {
    fallSpeed = 0.0f;
    if (!other || !other->collider || other->collider->kind < Collider::kSolid || other->collider->weight <= 0.0f)
        return;
    contactDirection = other->position - position;
    if (2.0f * stepHeight > contactDirection.y - other->collider->offset.y) {
        contactDirection = vec3(0.0f);
        return;
    }
    if (std::fabs(contactDirection.x) + std::fabs(contactDirection.z) > contactDirection.y) {
        contactDirection.y = 0.0f;
        contactDirection = lengthSq(contactDirection) > 0.0f ? glm::normalize(contactDirection) : vec3(0, 1, 0);
    } else {
        contactDirection = vec3(0.0f);
    }
}
