/*
 * Approaches at one speed and charges at another: act() aims once at the target's position, and
 * followThrough() keeps to that heading until modeTime exceeds chargeTime, wherever the target
 * goes meanwhile.
 */
#include "AIAttackChargeBehaviour.h"
#include "actors/Actor.h"
#include <limits>

AIAttackChargeBehaviour::AIAttackChargeBehaviour(Actor* actor, float approachSpeed, float reach, float chargeSpeed,
                                                 float chargeTime)
    : AIAttackBehaviour(actor), approachSpeed(approachSpeed), chargeSpeed(chargeSpeed), chargeTime(chargeTime) {
    this->reach = reach;
}

void AIAttackChargeBehaviour::start() {
    acquireTarget(std::numeric_limits<float>::infinity());
    InteractBehaviour::start();
    // Nobody to charge at: it stays finished.
    if (isFinished()) return;
    speed = approachSpeed;
    runState = kRunning;
    actor->playSound(Actor::kVoiceAttack);
}

uint8_t AIAttackChargeBehaviour::act() {
    speed = chargeSpeed;
    Actor* target = hostileTarget();
    if (!target) {
        finish();
        return kDone;
    }
    steerTarget = target->position;
    vec3 d = target->position - actor->position;
    d.y = 0.0f;
    float length = glm::length(d);
    // An offset of (3, 2, 4) flattens to length 5 and gives (0.6, 0, 0.8); standing on the same
    // spot would otherwise divide by zero.
    chargeDirection = length > 0.0f ? d / length : vec3(0.0f);
    return kFollowThrough;
}

uint8_t AIAttackChargeBehaviour::followThrough(float) {
    // Set one unit ahead of the actor again on each call, so the point recedes as it runs.
    steerTarget = actor->position + chargeDirection;
    return modeTime > chargeTime ? kDone : kFollowThrough;
}

float AIAttackChargeBehaviour::followThroughGlow() const {
    return chargeTime > 0.0f ? 1.0f - modeTime / chargeTime : 0.0f;
}
