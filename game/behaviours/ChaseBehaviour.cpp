/*
 * Steers at the target while inReach() accepts it and at the spawn point otherwise, deciding anew
 * on every update.
 */
#include "ChaseBehaviour.h"
#include "actors/Actor.h"

ChaseBehaviour::ChaseBehaviour(Actor* actor, float range) : ActorBehaviour(actor), range(range) {}

void ChaseBehaviour::start() {
    ActorBehaviour::start();
    acquireTarget(3.0f);
}

uint8_t ChaseBehaviour::continueMode(float) {
    Actor* target = hostileTarget();
    steerTarget = actor->inReach(target, range, reachMinCos) ? target->position : actor->spawnPosition;
    return mode;
}
