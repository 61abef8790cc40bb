#pragma once
#include "actors/Actor.h"

class AITargetingBehaviour;

// The plain chicken: roams, hops when it spots the player, charges, and pecks by touch.
// The other chickens share its voices and brain.
class ActorChook : public Actor {
public:
    static constexpr int32_t kClassNumber = 50;

    explicit ActorChook(int32_t classNumber = kClassNumber);
    void loadModel() override;
    void loadStepSounds() override;
    virtual void setupAI();

    // The chicken brain: roam, alert hop, charge at `chargeSpeed`, flank when hit.
    static AITargetingBehaviour* makeBrain(Actor* actor, float chargeSpeed);
    static void giveChickenVoices(Actor& actor);

protected:
    // In the "chooksdoor" game mode the common chickens look like the dark lord.
    bool wearDarkLordLook();
};
