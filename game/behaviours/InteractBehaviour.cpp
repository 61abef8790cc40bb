/*
 * Steps through approach, wind-up, act and follow-through, each step returning the next mode;
 * subclasses supply act() and followThrough() and may replace the others. Returning kDone does not
 * finish at once: the next continueMode() lands in its default case and finishes there.
 */
#include "InteractBehaviour.h"
#include "actors/Actor.h"

InteractBehaviour::InteractBehaviour(Actor* actor, Actor* subject) : ActorBehaviour(actor), subject(subject) {}

void InteractBehaviour::start() {
    // A live subject wins over the actor's current target; a target taken here stays the subject
    // for later starts.
    if (!subject.get()) subject = actor->getTarget();
    if (Actor* s = subject.get()) {
        actor->setTarget(s);
        ActorBehaviour::start();
    } else {
        finish();
    }
}

uint8_t InteractBehaviour::continueMode(float dt) {
    // Death ends the sequence in whatever mode it is.
    if (!isLivingActor(actor)) {
        finish();
        return kDone;
    }
    switch (mode) {
        case 0: return kApproach;
        case kApproach: return approach(dt);
        case kWindUp: return windUp(dt);
        case kFollowThrough: return followThrough(dt);
        default: finish(); return kDone;
    }
}

uint8_t InteractBehaviour::approach(float) {
    Actor* target = actor->getTarget();
    if (!isActor(target)) return kDone;
    steerTarget = target->position;
    return actor->inReach(steerTarget, reach, 0.0f) ? beginAction() : kApproach;
}

uint8_t InteractBehaviour::windUp(float) {
    if (modeTime > windUpTime) return act();
    stand();
    return kWindUp;
}

void InteractBehaviour::stand() { steerTarget = actor->position; }
