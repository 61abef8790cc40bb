/*
 * Finds, remembers and measures opponents for the behaviours. acquireTarget() combines these: it
 * keeps a fresh target, or else takes findOpponent()'s result if inReach() accepts it.
 */
#include "Actor.h"
#include "core/Scene.h"
#include "world/EntityAxes.h"

void Actor::faceToward(const Entity* e) {
    if (!e || !alive()) return;
    vec3 d = e->position - position;
    d.y = 0.0f;
    float length = glm::length(d);
    // On the same spot there is no direction, and turnToHeading() ignores this upright heading.
    heading = length > 0.0f ? d / length : vec3(0, 1, 0);
}

Actor* Actor::findOpponent() const {
    if (!scene) return nullptr;
    // Monsters search for the player side alone, not the townsfolk, though areOpponents() counts
    // both.
    uint8_t mask = categoryMask == kHostileSide ? kPlayerSide : kHostileSide;
    return asActor(scene->nearest(position, mask, 100.0f));
}

void Actor::setTarget(Actor* a) {
    // Setting the same target again doesn't renew its age.
    if (a == target.get()) return;
    target = a;
    targetTime = 0.01f;
}

bool Actor::hasFreshTarget(float maxAge, uint8_t mask) const {
    const Actor* t = target.get();
    if (!t) return false;
    if (mask != 0 && !(t->categoryMask & mask)) return false;
    return targetTime < maxAge;
}

bool Actor::inReach(vec3 point, float range, float minCos) const {
    vec3 v = point - position;
    v.y = 0.0f;
    float length = glm::length(v);
    // A point right on the actor lies straight ahead.
    float c = length > 0.0f ? glm::dot(forwardOf(*this), v / length) : 1.0f;
    if (minCos > c) return false;
    // Reach shrinks off to the side: a range of 2 at 60 degrees covers 2 * 0.5 = 1. Behind the
    // actor the product is negative, so nothing there is in reach, whatever minCos says.
    return length < range * c;
}

bool Actor::inReach(const Entity* e, float range, float minCos) const {
    return e && inReach(e->position, range, minCos);
}
