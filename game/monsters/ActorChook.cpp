/*
 * Builds the plain chicken and the parts other monsters borrow from it. The constructor sets body,
 * voices and brain; makeBrain and giveChickenVoices are static, so actors outside this class can
 * use them too.
 */
#include "ActorChook.h"
#include "MonsterBody.h"
#include "behaviours/AIAttackChargeBehaviour.h"
#include "behaviours/AIJumpBehaviour.h"
#include "behaviours/AITargetingBehaviour.h"
#include "behaviours/FlankBehaviour.h"
#include "behaviours/RoamBehaviour.h"
#include "flow/OrvathGame.h"

ActorChook::ActorChook(int32_t classNumber) : Actor(classNumber) {
    MonsterBody{0.3f, 2, true, 3.0f, 1, 1.0f, 0.5f}.applyTo(*this);
    giveChickenVoices(*this);
    // Virtual calls in a constructor don't reach a derived class, so a subclass's own setupAI
    // would not run from here.
    ActorChook::setupAI();
}

void ActorChook::giveChickenVoices(Actor& actor) {
    actor.setSound(kVoiceHurt, "sfx/vox-chickhit%d.wav", 3, 0.5f);
    actor.setSound(kVoiceIdle, "sfx/vox-chickbok%d.wav", 2, 0.3f);
}

AITargetingBehaviour* ActorChook::makeBrain(Actor* actor, float chargeSpeed) {
    // Each call creates new behaviours bound to the given actor, so one brain can't serve two
    // actors.
    auto* brain = new AITargetingBehaviour(actor, new RoamBehaviour(actor, 2.0f, 0.3f),
                                           new AIAttackChargeBehaviour(actor, 4.0f, 7.0f, chargeSpeed, 0.4f), 7.0f,
                                           2.0f, 1000.0f);
    brain->setSub(AITargetingBehaviour::kAlertSlot, new AIJumpBehaviour(actor, 0.4f));
    brain->setSub(AITargetingBehaviour::kReactionSlot, new FlankBehaviour(actor, 6.0f));
    return brain;
}

void ActorChook::setupAI() { pushBehaviour(makeBrain(this, 10.0f), true); }

// False means no model was loaded, and the caller must load its own.
bool ActorChook::wearDarkLordLook() {
    if (!OrvathGame::isGameMode(2)) return false;
    loadModelFile("models/blacklord.iqm", "models/blacksmith.iqm", 0.4f, "models/blacklord.png");
    return true;
}

void ActorChook::loadModel() {
    if (!wearDarkLordLook()) loadModelFile("models/chook2.iqm", "models/chook2.iqm", 0.34f, "models/chook.png");
    Actor::loadModel();
}

void ActorChook::loadStepSounds() { setFootsteps(0.2f, 0.75f, "sfx/smstep%d.wav", 2); }
