/*
 * Plays the hit animation and hurt voice at zero speed while hopping.
 */
#include "AIJumpBehaviour.h"
#include "actors/Actor.h"

AIJumpBehaviour::AIJumpBehaviour(Actor* actor, float duration)
    : AIPlayAnimBehaviour(actor, Actor::kHit1, Actor::kVoiceHurt, duration, 0.0f) {}

void AIJumpBehaviour::onBegin() { actor->jump(0.6f); }
