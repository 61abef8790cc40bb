/*
 * Walks to the victim at walkSpeed, strikes, and calls die() on it shortly afterwards.
 */
#include "KillBehaviour.h"
#include "actors/Actor.h"

KillBehaviour::KillBehaviour(Actor* actor, Actor* victim) : InteractBehaviour(actor, victim) {}

void KillBehaviour::start() {
    actor->setTarget(subject.get());
    InteractBehaviour::start();
    speed = actor->walkSpeed;
}

uint8_t KillBehaviour::act() {
    actor->strike();
    return kFollowThrough;
}

uint8_t KillBehaviour::followThrough(float) {
    if (modeTime <= 0.1f) return kFollowThrough;
    // The reference is asked again, as the victim may have vanished since the strike.
    if (Actor* victim = subject.get()) victim->die();
    return kDone;
}
