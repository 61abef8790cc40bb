/*
 * Cycles a lava ball through waiting, flight and a flat rest on the ground. hide starts the wait,
 * launch picks the landing point, and update moves the ball until it hides again. A waitTime above
 * zero means hidden, landed separates flight from rest, and elapsed runs through both from the
 * launch. onCollide can end either early.
 */
#include "PropLavaBall.h"
#include "actors/Actor.h"
#include "audio/SoundSystem.h"
#include "core/Scene.h"
#include "render/Random.h"
#include "world/TileMap.h"
#include <cmath>

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPeak = 15.0f;
constexpr float kReach = 15.0f;
constexpr float kBelow = -2.0f;
}  // namespace

void PropLavaBall::start() {
    radius = 0.7f;
    Prop::start();
    loadModel("models/lavaball.iqm", "mats/lava.png", 1.0f);
    setCollider(Collider::kOff, vec3(0.0f), vec3(0.0f));
    autoCull = false;
    shadow->setShape(Shadow::kCircle);
}

void PropLavaBall::resume() {
    float x = position.x, z = position.z;
    // The first wait depends on the position, so balls in different places start out of step. It
    // lies between 0 and 3.4 seconds; at x 0 and z 0 it is 2.2.
    hide((std::sin(x * 0.35f) + 1.0f) * 1.2f + (std::cos(z * 0.35f) + 1.0f) * 0.5f);
}

void PropLavaBall::hide(float wait) {
    waitTime = wait;
    visible = false;
    position.y = kBelow;
    collider->kind = Collider::kOff;
}

void PropLavaBall::launch() {
    // Aims at where the player is now and does not follow it. With nobody within reach the ball
    // comes down at its spawn point.
    Entity* player = scene ? scene->nearest(spawnPosition, 1, kReach) : nullptr;
    landingPoint = player ? player->position : spawnPosition;
    groundY = map ? map->heightAt(landingPoint) : spawnPosition.y;
    elapsed = 0.0f;
    position = spawnPosition;
    position.y = kBelow;
    scale = vec3(1.0f);
    shadowSize = 1.8f;
    visible = true;
    Random& random = globalRandom();
    float z = random.range(-1.0f, 1.0f), y = random.range(-1.0f, 1.0f), x = random.range(-1.0f, 1.0f);
    vec3 axis(x, y, z);
    spinAxis = glm::dot(axis, axis) > 0.0f ? glm::normalize(axis) : vec3(0.0f, 1.0f, 0.0f);
    landed = false;
    SoundSystem::get().playSoundAt("sfx/strike_fire.wav", position, 0.5f);
    setCollider(Collider::kSolid, vec3(2.0f * radius), vec3(0.0f, 0.25f, 0.0f));
}

void PropLavaBall::update(float dt) {
    // The wait stops too, so no ball launches while the HUD is busy.
    if (isHudBusy()) return;
    if (waitTime > 0.0f) {
        waitTime -= dt;
        if (waitTime <= 0.0f) launch();
        return;
    }
    elapsed += dt;
    float f = elapsed / flightTime;
    if (!landed) {
        // The nested sines move it fast at first and slowly at the end: at half the flight time it
        // has covered about 90 percent of the way.
        float s = std::sin(std::sin(f * kHalfPi) * kHalfPi);
        position = spawnPosition + (landingPoint - spawnPosition) * s;
        // Replaces the height from the line above with a parabola: 0 at launch, 15 halfway and 0
        // again at the end.
        position.y = (1.0f - (2.0f * f - 1.0f) * (2.0f * f - 1.0f)) * kPeak;
        rotation = rotation * glm::angleAxis(5.0f * dt, spinAxis);
        if (elapsed > flightTime) landed = true;
        return;
    }
    rotation = quat(vec3(0.0f));
    // f runs on past 1 here, so the width shrinks from 1.0 at a full flight's end to 0.7 at 1.6,
    // when the ball hides.
    float width = 1.5f - f * 0.5f;
    scale = vec3(width, 0.01f, width);
    position.y = groundY + (f - 1.0f) * 0.1f + 0.01f;
    if (elapsed > 1.6f * flightTime) hide(1.5f);
}

void PropLavaBall::onCollide(Entity* other) {
    if (waitTime > 0.0f || !other) return;
    if (Actor* actor = asActor(other)) {
        // An actor is hurt in flight and on the ground alike, and the ball then hides, so one
        // launch hits once.
        actor->takeHit(nullptr, 1.0f, 1.0f);
        hide(2.0f);
        return;
    }
    // Other things stop it only in the last quarter of the flight, so it doesn't land on what it
    // touches while rising.
    if (landed || elapsed <= 0.75f * flightTime) return;
    // It lands on top of whatever it falls onto.
    bool ball = isMapEntity(other) && static_cast<MapEntity*>(other)->classId == kClass;
    // For a thing at height 0 with offset 1.0 and size 0.9 the ball rests at 1.9. On another lava
    // ball it keeps the ground height found at launch.
    if (!ball && other->collider) groundY = other->position.y + other->collider->offset.y + other->collider->size.y;
    position.y = groundY;
    landed = true;
    shadowSize = 0.0f;
    thud();
    setCollider(Collider::kSolid, vec3(radius), vec3(0.0f, 0.25f, 0.0f));
}
