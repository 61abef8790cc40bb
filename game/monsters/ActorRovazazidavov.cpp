#include "ActorRovazazidavov.h"

ActorRovazazidavov::ActorRovazazidavov() : Actor(kClassNumber) {
    categoryMask = kHostileSide;
    radius = 0.25f;
    setHealth(1, false);
    walkSpeed = 5.0f;
    contactDamage = 1;
    shadowSize = 1.0f;
    hurtStunScale = 0.5f;
    stepDistance = 2.0f;
    stepGain = 0.6f;
}

void ActorRovazazidavov::loadModel() {
    loadModelFile("models/blacklord.iqm", "models/blacksmith.iqm", 0.4f, "models/blacklord.png");
    Actor::loadModel();
}
