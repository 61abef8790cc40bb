/*
 * Sets up a monster that runs on the chicken brain from ActorChook, with a charge speed of 8
 * against the plain chicken's 10, and overrides the attack to disarm.
 */
#include "ActorBlob.h"
#include "MonsterBody.h"
#include "ActorChook.h"
#include "behaviours/AITargetingBehaviour.h"

ActorBlob::ActorBlob(int32_t classNumber) : Actor(classNumber) {
    MonsterBody{0.3f, 2, true, 2.0f, 1, 1.0f, 0.5f}.applyTo(*this);
    setSound(kVoiceHurt, "sfx/blob%d.wav", 3, 0.3f);
    setSound(kVoiceIdle, "sfx/blob%d.wav", 3, 0.3f);
    ActorBlob::setupAI();
}

void ActorBlob::setupAI() { pushBehaviour(ActorChook::makeBrain(this, 8.0f), true); }

void ActorBlob::loadModel() {
    loadModelFile("models/blob.iqm", "models/blob.iqm", 0.6f, "models/blob.png");
    Actor::loadModel();
}

void ActorBlob::loadStepSounds() { setFootsteps(0.2f, 0.75f, "sfx/blob%d.wav", 3); }

// Damage and force go unused, and the attack counts as done even when the victim is no actor.
bool ActorBlob::attack(MapEntity* victim, uint8_t, float) {
    if (isActor(victim)) static_cast<Actor*>(victim)->setWeapon(0);
    return true;
}
