/*
 * Copies the row onto an actor, leaving setHealth to apply the scaling choice to the health.
 */
#include "MonsterBody.h"
#include "actors/Actor.h"

void MonsterBody::applyTo(Actor& actor) const {
    actor.categoryMask = Actor::kHostileSide;
    actor.radius = radius;
    actor.setHealth(health, scaled);
    actor.walkSpeed = walkSpeed;
    actor.contactDamage = contactDamage;
    actor.shadowSize = shadowSize;
    actor.hurtStunScale = hurtStunScale;
}
