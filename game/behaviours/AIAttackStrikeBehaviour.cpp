/*
 * Strikes once after the wind-up, then stands for half a second before reporting kDone.
 */
#include "AIAttackStrikeBehaviour.h"
#include "actors/Actor.h"

AIAttackStrikeBehaviour::AIAttackStrikeBehaviour(Actor* actor, float reach, float windUpTime)
    : InteractBehaviour(actor) {
    this->reach = reach;
    this->windUpTime = windUpTime;
}

uint8_t AIAttackStrikeBehaviour::beginAction() {
    actor->holdAnim(Actor::kStrikeFore, 0.0f, windUpTime);
    // The base's windUp() takes over from here and calls act() once modeTime passes windUpTime.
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
