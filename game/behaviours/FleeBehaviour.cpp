/*
 * Waits until a player-side entity comes within kStartle, then sets the fleeing flag, which
 * nothing here clears, even on a new start().
 */
#include "FleeBehaviour.h"
#include "actors/Actor.h"
#include "core/Scene.h"
#include "scene/Collider.h"
#include "world/TileMap.h"

namespace {
constexpr float kStartle = 7.0f;
}

FleeBehaviour::FleeBehaviour(Actor* actor, int direction) : ActorBehaviour(actor), direction(direction) {
    // A runaway passes through whatever stands in the way.
    actor->setCollider(Collider::kOff, vec3(0.0f), vec3(0.0f));
}

void FleeBehaviour::start() {
    ActorBehaviour::start();
    speed = 10.0f;
}

uint8_t FleeBehaviour::continueMode(float) {
    if (fleeing) {
        // The point stays ten units ahead of the actor, so it is never reached and the run does
        // not stop by itself.
        steerTarget = actor->position + directionVector(direction) * 10.0f;
    } else if (actor->scene) {
        Entity* near = actor->scene->nearest(actor->position, Actor::kPlayerSide, 100.0f);
        fleeing = near && glm::distance(near->position, actor->position) < kStartle;
    }
    return mode;
}
