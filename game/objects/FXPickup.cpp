/*
 * Takes a dropped item through its hop, its wait and its flight to whoever collects it. fire
 * stores the ground height, resume resets the state for a new hop, and bounce moves the item until
 * startCollecting sets a target. While that target runs, update leaves the bounce for flyToTarget,
 * which ends by deactivating the item and calling the subclass's collect. Subclasses also decide
 * through canCollect who may take it.
 */
#include "FXPickup.h"
#include "actors/Actor.h"
#include "core/Scene.h"
#include "flow/OrvathGame.h"
#include "render/Random.h"
#include "world/TileMap.h"
#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;
constexpr uint8_t kPlayerSide = 1;
constexpr float kCollectRange = 12.0f;
}  // namespace

FXPickup::FXPickup(const char* modelFile, const char* texture) : modelFile(modelFile), texture(texture) {}

void FXPickup::start() {
    setSensor(vec3(3.0f), vec3(0.0f), 1.0f);
    setModel(modelFile, 0.5f, texture, "shaders/standard.dsh");
    damage = 0;
    lifetime = 10.0f;
    autoCollect = !OrvathGame::isGameMode(1);
}

// The ground under the source is read while the source still stands there: a monster
// that drops loot leaves the world in the same moment.
void FXPickup::fire(Entity* from) {
    TileMap* ground = mapOf(from);
    groundHeight = ground ? ground->heightAt(from->position) : 0.0f;
    FXEntity::fire(from);
}

// Every firing is a fresh hop, so a drop taken from the pool jumps like a new one.
void FXPickup::resume() {
    Random& random = globalRandom();
    horizontalVelocity = vec3(random.symmetric(6.0f), 0.0f, random.symmetric(6.0f));
    // Speed counts downward, since bounce subtracts it from the height, so these negative values
    // throw the item up.
    verticalSpeed = random.range(-8.0f, -20.0f);
    rotation = rotation * glm::angleAxis(random.unit() * 360.0f, vec3(0, 1, 0));
    landed = false;
    collected = false;
    target.reset();
    flyTime = 0.0f;
    wasTouched = false;
}

void FXPickup::update(float dt) {
    FXEntity::update(dt);
    Actor* to = target.get();
    if (isRunning(to)) {
        flyToTarget(*to, dt);
        return;
    }
    bounce(dt);
    // Without autoCollect, nearness counts only for an item that was touched early.
    if (!landed || !(autoCollect || wasTouched) || age < collectDelay || !scene) return;
    Entity* near = scene->nearest(position, kPlayerSide, kCollectRange);
    if (isRunning(near) && isActor(near)) startCollecting(static_cast<Actor*>(near));
}

void FXPickup::flyToTarget(Actor& to, float dt) {
    flyTime += dt;
    float t = 4.0f * flyTime;
    vec3 goal = to.position + vec3(0, 1, 0);
    // The start point itself closes in on the goal, so a moving target is still met; at t = 1,
    // after 0.25 seconds, the clamp puts it exactly there.
    startPosition += (goal - startPosition) * clamp01(t);
    position = startPosition;
    position.y += std::sin(t * kPi);
    if (t >= 1.0f) {
        setActive(false);
        collect(to);
        target.reset();
    }
}

void FXPickup::bounce(float dt) {
    if (groundHeight > position.y && verticalSpeed > 0.0f) {
        verticalSpeed = -3.0f;
        position.y = groundHeight;
        landed = true;
    } else {
        verticalSpeed += 1.0f;
    }
    position.y -= verticalSpeed * dt;
    position += horizontalVelocity * dt;
    horizontalVelocity *= 1.0f - damp(0.1f, dt);
}

void FXPickup::onCollide(Entity* other) {
    // Too early to collect, a touch is remembered so that update can act on it after landing.
    if (age < collectDelay) {
        wasTouched = true;
        return;
    }
    if (isActor(other) && static_cast<Actor*>(other)->classId == MapClasses::kPlayer)
        startCollecting(static_cast<Actor*>(other));
}

void FXPickup::startCollecting(Actor* actor) {
    // A flight under way keeps its first target.
    if (isRunning(target.get()) || !canCollect(*actor)) return;
    target = actor;
    collected = true;
    startPosition = position;
    rotation = quat(vec3(0.0f));
}
