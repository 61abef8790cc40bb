/*
 * Scales ActorChook up to a boss with 8 health, a wide shadow and heavier steps, keeping its
 * brain.
 */
#include "ActorChookBoss.h"

ActorChookBoss::ActorChookBoss() : ActorChook(kClassNumber) {
    setHealth(8, true);
    shadowSize = 2.5f;
    hurtStunScale = 0.3f;
}

void ActorChookBoss::loadModel() {
    loadModelFile("models/chook.iqm", "models/chook.iqm", 0.7f, "models/chook3.png");
    Actor::loadModel();
}

void ActorChookBoss::loadStepSounds() { setFootsteps(2.0f, 1.2f, "sfx/step%d.wav", 2); }
