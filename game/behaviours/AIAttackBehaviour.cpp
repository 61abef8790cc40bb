/*
 * Takes the inherited step first, then lights the actor according to the mode that step returned.
 */
#include "AIAttackBehaviour.h"
#include "AIWarningGlow.h"
#include "actors/Actor.h"

uint8_t AIAttackBehaviour::continueMode(float dt) {
    uint8_t next = InteractBehaviour::continueMode(dt);
    float glow = next == kWindUp ? 1.0f : next == kFollowThrough ? followThroughGlow() : 0.0f;
    showWarningGlow(*actor, glow);
    return next;
}
