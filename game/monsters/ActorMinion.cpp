/*
 * Sets up a fast, light attacker entirely from data. The constructor applies one MonsterBody row,
 * then installs a targeting behaviour that holds a roaming behaviour and a charge attack.
 */
#include "ActorMinion.h"
#include "MonsterBody.h"
#include "behaviours/AIAttackChargeBehaviour.h"
#include "behaviours/AITargetingBehaviour.h"
#include "behaviours/RoamBehaviour.h"

ActorMinion::ActorMinion() : Actor(kClassNumber) {
    // Health starts from 2 before scaling.
    MonsterBody{0.25f, 2, true, 9.0f, 1, 1.0f, 0.5f}.applyTo(*this);
    pushBehaviour(new AITargetingBehaviour(this, new RoamBehaviour(this, 0.1f, 0.3f),
                                           new AIAttackChargeBehaviour(this, 4.0f, 6.0f, 15.0f, 0.8f), 6.0f, 2.0f,
                                           1000.0f),
                  true);
}

void ActorMinion::loadModel() {
    loadModelFile("models/minion.iqm", "models/blacksmith.iqm", 0.26f, "models/minion.png");
    Actor::loadModel();
}

void ActorMinion::loadStepSounds() { setFootsteps(0.4f, 0.75f, "sfx/step%d.wav", 2); }
