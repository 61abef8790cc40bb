/*
 * Builds on ActorChook's constructor for voices and brain, then sets its own health, shadow, stun,
 * looks and steps.
 */
#include "ActorChook2.h"

ActorChook2::ActorChook2() : ActorChook(kClassNumber) {
    // Set after the base constructor has run, so these values stand.
    setHealth(3, true);
    shadowSize = 0.9f;
    hurtStunScale = 0.4f;
}

void ActorChook2::loadModel() {
    if (!wearDarkLordLook()) loadModelFile("models/chook.iqm", "models/chook.iqm", 0.4f, "models/chook2.png");
    Actor::loadModel();
}

void ActorChook2::loadStepSounds() { setFootsteps(0.4f, 0.75f, "sfx/step%d.wav", 2); }
