/*
 * Heads for a point 2 units to the target's left or right, whichever was nearer when chooseSide()
 * last ran; a contact chooses again. It ends when there is no target, when progress stalls or when
 * the flank is reached.
 */
#include "FlankBehaviour.h"
#include "actors/Actor.h"
#include "world/EntityAxes.h"
#include <limits>

FlankBehaviour::FlankBehaviour(Actor* actor, float speed) : ActorBehaviour(actor), flankSpeed(speed) {}

void FlankBehaviour::start() {
    ActorBehaviour::start();
    lastPosition = actor->position;
    chooseSide();
}

void FlankBehaviour::onContact(Entity*) { chooseSide(); }

vec3 FlankBehaviour::flankPoint(float onSide) const {
    Actor* target = actor->getTarget();
    if (!target) return actor->position - forwardOf(*actor) * 2.0f;
    return target->position + target->rotation * vec3(1, 0, 0) * (2.0f * onSide);
}

void FlankBehaviour::chooseSide() {
    float right = glm::distance(flankPoint(1.0f), actor->position);
    float left = glm::distance(flankPoint(-1.0f), actor->position);
    // A tie goes right, as happens without a target, when both points are the same.
    side = right <= left ? 1.0f : -1.0f;
    stuckTimer = 0.3f;
}

uint8_t FlankBehaviour::continueMode(float dt) {
    Actor* target = acquireTarget(std::numeric_limits<float>::infinity());
    if (!target) {
        finish();
        return mode;
    }
    steerTarget = flankPoint(side);
    speed = flankSpeed;
    float moved = glm::distance(actor->position, lastPosition);
    lastPosition = actor->position;
    // Less than one unit per second counts as stuck. Moving does not refill stuckTimer, so short
    // stalls add up to 0.3 until the side is chosen again.
    if (moved < dt) {
        stuckTimer -= dt;
        if (stuckTimer <= 0.0f) finish();
    }
    vec3 toPoint = steerTarget - actor->position;
    toPoint.y = 0.0f;
    float length = glm::length(toPoint);
    vec3 backward = -forwardOf(*target);
    // Done once the way to the point no longer leads backward past the target. From 3 units in
    // front, the point lies 3 back and 2 aside, giving 0.83; level with it the value is 0.
    if (length > 0.0f && glm::dot(backward, toPoint / length) < 0.1f) finish();
    return mode;
}
