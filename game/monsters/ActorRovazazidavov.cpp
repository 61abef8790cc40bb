/*
 * Applies an unscaled body with 1 health and chooses steps and model; the constructor pushes no
 * behaviour.
 */
#include "ActorRovazazidavov.h"
#include "MonsterBody.h"

ActorRovazazidavov::ActorRovazazidavov() : Actor(kClassNumber) {
    MonsterBody{0.25f, 1, false, 5.0f, 1, 1.0f, 0.5f}.applyTo(*this);
    stepDistance = 2.0f;
    stepGain = 0.6f;
}

void ActorRovazazidavov::loadModel() {
    loadModelFile("models/blacklord.iqm", "models/blacksmith.iqm", 0.4f, "models/blacklord.png");
    Actor::loadModel();
}
