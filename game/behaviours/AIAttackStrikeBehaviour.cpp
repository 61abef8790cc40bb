/*
 * beginAction() holds the pose for windUpTime, act() starts the actor's strike, and
 * followThrough() keeps it standing until modeTime passes half a second.
 */
#include "AIAttackStrikeBehaviour.h"
#include "actors/Actor.h"

AIAttackStrikeBehaviour::AIAttackStrikeBehaviour(Actor* actor, float reach, float windUpTime)
    : AIAttackBehaviour(actor) {
    this->reach = reach;
    this->windUpTime = windUpTime;
}

uint8_t AIAttackStrikeBehaviour::beginAction() {
    actor->holdAnim(Actor::kStrikeFore, 0.0f, windUpTime);
    return kWindUp;
}

uint8_t AIAttackStrikeBehaviour::act() {
    actor->strike();
    return kFollowThrough;
}

uint8_t AIAttackStrikeBehaviour::followThrough(float) {
    stand();
    return modeTime > 0.5f ? kDone : kFollowThrough;
}

// Drops to 0 once the delay has run out, even while the follow-through goes on.
float AIAttackStrikeBehaviour::followThroughGlow() const { return actor->strikeEffectDelay > 0.0f ? 1.0f : 0.0f; }
