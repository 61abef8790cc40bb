/*
 * Runs a map character on a stack of behaviours: the one pushed last steers it, and when that one
 * finishes the one below takes over. Without a behaviour the character heads for its walk target,
 * if it has one. Starting loads the model and then applies the map's flags, which may leave the
 * character dead from the outset. A carried weapon is an entity of its own, placed at a bone and
 * drawn with the character.
 */
#include "Actor.h"
#include "ActorBehaviour.h"
#include "behaviours/FacingBehaviour.h"
#include "EngagedList.h"
#include "flow/Progress.h"
#include "render/Transform.h"
#include "scene/Collider.h"
#include "world/EntityAxes.h"
#include "world/MapCommand.h"
#include "world/MapData.h"
#include "world/MapEntityFactory.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr float kHalfPi = 1.5707964f;
const vec3 kFlashColour(4.0f, 0.8f, 0.8f);

// Looks along +z, the same direction the constructor gives the heading.
quat facingSouth() { return glm::quatLookAt(vec3(0, 0, 1), vec3(0, 1, 0)); }
}  // namespace

Actor::Actor(int32_t classId) : MapEntity(classId) {
    heading = vec3(0, 0, 1);
    rotation = facingSouth();
    gravityScale = 1.3f;
    shadowSize = 1.0f;
}

Actor::~Actor() {
    disengageFromList(this);
    // A behaviour still running must not reach this actor through a handle kept elsewhere.
    currentBehaviour.reset();
    behaviours.clear();
}

void Actor::onAdded() {
    MapEntity::onAdded();
    rotation = facingSouth();
    loadStepSounds();
}

void Actor::start() {
    MapEntity::start();
    loadModel();
    strikeAnimCount = anims[kStrikeFore] && anims[kStrikeBack] ? 2 : 1;
    if (map) {
        uint8_t count = 0;
        const MapCommand* commands = map->data.commandsOf(*mapObject, count);
        for (uint8_t i = 0; i < count; ++i)
            if (commands[i].code == MapCommand::kDead && map->hasFlag(commands[i].argument)) die();
    }
    // Clears the stack, so facing is then the only behaviour.
    if (mapObject->facing) pushBehaviour(new FacingBehaviour(this), true);
    // An actor that the map commands left dead gets neither the idle animation nor a collider.
    if (alive()) {
        restartAnim(kIdle);
        setCollider(Collider::kMovable, vec3(0.0f), vec3(0.0f));
    }
    if (staysDead && map && map->hasFlag(mapObject->id)) die();
}

void Actor::update(float dt) {
    MapEntity::update(dt);
    flashTimer = std::max(0.0f, flashTimer - dt);
    if (bumpCooldown > 0.0f) bumpCooldown -= dt;
    // Full red for 0.3 s of a hit's 0.5, then back to white.
    float t = std::min(1.0f, flashTimer * 5.0f);
    // Halfway through the fade, with 0.1 s left, t is 0.5 and the tint is (2.5, 0.9, 0.9).
    model.renderer.tint = vec3(1.0f) * (1.0f - t) + kFlashColour * t;
    stepBehaviours(dt);
    if (target.get())
        targetTime += dt;
    else
        targetTime = 0.0f;
}

void Actor::render() {
    MapEntity::render();
    material.applyTo(model);
    mat4 placed = entityMatrix(*this);
    model.draw(placed);
    if (!weapon || !weaponBone) return;
    // The weapon draws itself from its own position, rotation and scale, so the bone's matrix is
    // given a quarter turn about x and split into those three.
    mat4 held = placed * model.attachmentMatrix(weaponPose, false);
    Transform t;
    t.setFromMatrix(glm::rotate(held, kHalfPi, vec3(1, 0, 0)));
    weapon->position = t.position;
    weapon->rotation = t.rotation;
    weapon->scale = t.scale;
    weapon->render();
}

void Actor::resetMotion() {
    disengage();
    disengageFromList(this);
    MapEntity::resetMotion();
    corpseTimer = strikeEffectDelay = hurtCooldown = actionLock = 0.0f;
    lastStepPoint = position;
    // Indexed by difficulty; values above 2 use the last entry.
    static constexpr float kKnockDecay[] = {1.3f, 0.8f, 0.35f};
    knockDecay = kKnockDecay[std::min<uint8_t>(progress().difficulty, 2)];
}

void Actor::setSpawn(vec3 at) {
    MapEntity::setSpawn(at);
    // Set after the base call because it is measured from the position, which that call may
    // change.
    lastStepPoint = position + vec3(stepDistance, 0, 0);
}

void Actor::respawn() {
    MapEntity::respawn();
    lastStepPoint = position + vec3(stepDistance, 0, 0);
}

vec3 Actor::wantedVelocity(float dt) {
    // The local copy keeps the behaviour in memory even if steering clears the stack.
    if (std::shared_ptr<ActorBehaviour> b = currentBehaviour) return b->steer(dt);
    if (!hasWalkTarget()) return vec3(0.0f);
    vec3 v = walkTarget - position;
    v.y = 0.0f;
    float length = glm::length(v);
    // Farther than one unit the speed is full; nearer, it shrinks with the distance, so the actor
    // eases in. Half a unit away, a walk speed of 4 gives 2. At the target itself nothing is
    // divided by zero.
    if (length > 1.0f) v /= length;
    return v * walkSpeed;
}

void Actor::onFellOut() {
    if (pauseOnFall) vanish();
}

void Actor::setTexture(const char* texture, const char* shader) { material.set(texture, shader); }

bool Actor::loadModelFile(const char* file, const char* animationFile, float scale, const char* texture,
                          const char* shader) {
    modelFile = file;
    setTexture(texture, shader);
    return model.load(file, animationFile, scale);
}

// Type 0 empties the hand. Other types are offered to the factory less 2, so type 7 asks for 5. If
// the factory refuses, the type is still recorded but there is no model.
void Actor::setWeapon(uint32_t type) {
    if (!alive()) return;
    // Both must agree: a hand restored from a save, or an item with no model, has no model.
    if (type == weaponType && type == uint32_t(weapon ? weapon->classId : 0)) return;
    MapEntity* item = nullptr;
    if (type != 0) {
        MapEntityFactory factory;
        if (type >= 2 && factory.accepts(uint8_t(type - 2))) item = factory.create(uint8_t(type - 2));
        if (item) item->start();
    }
    carry(item, type);
}

void Actor::carry(MapEntity* item, uint32_t type) {
    // Deactivating the old weapon first lets its pause hook run, if it was running, before it is
    // let go.
    if (weapon) weapon->setActive(false);
    weapon.reset(item);
    weaponType = type;
}

// Takes ownership of the behaviour; a null one just empties the stack. The caller gets a weak
// handle, which does not keep the behaviour alive once the stack has dropped it.
std::weak_ptr<ActorBehaviour> Actor::pushBehaviour(ActorBehaviour* behaviour, bool clear) {
    if (clear || !behaviour) {
        behaviours.clear();
        currentBehaviour.reset();
    }
    if (!behaviour) return {};
    behaviours.emplace_back(behaviour);
    return behaviours.back();
}

void Actor::stepBehaviours(float dt) {
    currentBehaviour = behaviours.empty() ? nullptr : behaviours.back();
    // At most one behaviour is popped per step. If the one below has finished too, it is still
    // updated once and goes in the next step.
    if (currentBehaviour && currentBehaviour->isFinished()) {
        // Popped, not destroyed in the act: a sequence may still hold it to read its state.
        behaviours.pop_back();
        currentBehaviour = behaviours.empty() ? nullptr : behaviours.back();
        behaviourTime = 0.0f;
    }
    // Held here: the behaviour may clear the stack (a death) while it runs.
    std::shared_ptr<ActorBehaviour> b = currentBehaviour;
    if (!b || !alive()) return;
    // Started on its first step and not when pushed, so a behaviour that is covered at once by
    // another starts only when it comes to the top.
    if (b->runState == ActorBehaviour::kNotStarted) {
        b->start();
        behaviourTime = 0.0f;
    }
    b->update(dt);
    behaviourTime += dt;
}

bool areOpponents(const Entity& a, const Entity& b) {
    // True when exactly one of the two is on the hostile side; two hostile or two other entities
    // are no opponents.
    return (a.categoryMask == Actor::kHostileSide) != (b.categoryMask == Actor::kHostileSide);
}

Actor* asActor(Entity* e) { return isActor(e) ? static_cast<Actor*>(e) : nullptr; }

bool isActor(const Entity* e) {
    // The order matters: the cast to MapEntity holds only once isMapEntity has said yes.
    return isMapEntity(e) && isActorType(static_cast<const MapEntity*>(e)->classId) &&
           e->isType(Actor::kActorTypeId);
}

bool isLivingActor(const Entity* e) {
    // isActor comes first because reading health needs the cast to Actor to be valid.
    return isActor(e) && isRunning(e) && static_cast<const Actor*>(e)->health != 0;
}
