/*
 * Sets up a slow, heavy melee monster. The constructor applies its body, voices and weapon, then
 * builds a targeting behaviour around a chase and a strike.
 */
#include "ActorOgre.h"
#include "MonsterBody.h"
#include "behaviours/AIAttackStrikeBehaviour.h"
#include "behaviours/AIPlayAnimBehaviour.h"
#include "behaviours/AITargetingBehaviour.h"
#include "behaviours/ChaseBehaviour.h"
#include "behaviours/FlankBehaviour.h"
#include "flow/Progress.h"

ActorOgre::ActorOgre() : Actor(kClassNumber) {
    // Read once here, so an ogre keeps the contact damage of the difficulty it was made under: 3
    // from kBrutal up, otherwise 2.
    uint8_t contact = progress().difficulty >= Progress::kBrutal ? 3 : 2;
    MonsterBody{0.4f, 12, true, 3.0f, contact, 2.0f, 0.5f}.applyTo(*this);
    setSound(kVoiceHurt, "sfx/vox-ogrehit%d.wav", 3, 0.5f);
    setSound(kVoiceIdle, "sfx/vox-ogre%d.wav", 3, 0.3f);
    setWeapon(kAxe);
    auto* brain = new AITargetingBehaviour(this, new ChaseBehaviour(this, 8.0f),
                                           new AIAttackStrikeBehaviour(this, 3.0f, 0.15f), 10.0f, 2.0f, 1000.0f);
    // The alert and reaction slots are filled separately, before the finished brain is pushed.
    brain->setSub(AITargetingBehaviour::kAlertSlot, new AIPlayAnimBehaviour(this, kTalk, kVoiceIdle, 0.3f, 0.0f));
    brain->setSub(AITargetingBehaviour::kReactionSlot, new FlankBehaviour(this, 12.0f));
    pushBehaviour(brain, true);
}

void ActorOgre::loadModel() {
    loadModelFile("models/ogre.iqm", "models/ogre.iqm", 0.4f, "models/ogre.png");
    Actor::loadModel();
}

void ActorOgre::loadStepSounds() { setFootsteps(3.0f, 1.0f, "sfx/bigstep%d.wav", 3); }
