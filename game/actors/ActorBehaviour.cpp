/*
 * Runs the mode machine and steering that concrete behaviours build on. update() asks
 * continueMode() whether the current mode goes on, and mode 0 means none, which sends it to
 * pickMode(). acquireTarget() refreshes the actor's target, and steer() turns steerTarget into a
 * velocity no longer than speed.
 */
#include "ActorBehaviour.h"
#include "Actor.h"
#include "world/TileMap.h"

ActorBehaviour::ActorBehaviour(Actor* actor) : actor(actor), speed(actor->walkSpeed) {}

void ActorBehaviour::start() {
    // Read again because walkSpeed may have changed since construction.
    speed = actor->walkSpeed;
    mode = pickMode();
    runState = kRunning;
}

void ActorBehaviour::update(float dt) {
    if (!isDrawable(actor) || !actor->scene) {
        mode = 0;
        modeTime = 0.0f;
        return;
    }
    uint8_t previousMode = mode;
    float previousTimer = modeTimer;
    mode = continueMode(dt);
    if (modeTimer > 0.0f) {
        modeTimer -= dt;
        if (modeTimer < 0.0f) mode = 0;
    }
    if (mode == 0) {
        modeTimer = 0.0f;
        mode = pickMode();
    }
    if (mode == previousMode) {
        modeTime += dt;
    } else {
        modeTime = 0.0f;
        // A timer nobody set anew belonged to the mode that ended.
        if (modeTimer == previousTimer - dt) modeTimer = 0.0f;
    }
}

Actor* ActorBehaviour::acquireTarget(float maxAge) {
    if (!actor->hasFreshTarget(maxAge, 0)) {
        Actor* found = actor->findOpponent();
        if (actor->inReach(found, searchRange, searchMinCos)) actor->setTarget(found);
    }
    // May still be the stale target when no opponent was in reach.
    return actor->getTarget();
}

Actor* ActorBehaviour::hostileTarget() {
    Actor* target = actor->getTarget();
    return target && areOpponents(*actor, *target) ? target : nullptr;
}

vec3 ActorBehaviour::steer(float dt) {
    if (speed == 0.0f || !isDrawable(actor) || !hasSteerTarget()) return vec3(0.0f);
    vec3 v = steerTarget - actor->position;
    v.y = 0.0f;
    // Squared distance against speed * dt: at speed 6 and 60 frames a second the limit is 0.1, so
    // the actor stops about 0.32 units short.
    if (glm::dot(v, v) < speed * dt) return vec3(0.0f);
    if (avoidDrops && actor->map) {
        vec3 ahead = actor->position + glm::normalize(v);
        if (actor->map->heightAt(ahead) < actor->position.y - 0.5f) return vec3(0.0f);
    }
    v *= 40.0f;
    float length = glm::length(v);
    return length > speed ? v * (speed / length) : v;
}
