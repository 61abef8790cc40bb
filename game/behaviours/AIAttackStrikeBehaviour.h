#pragma once
#include "InteractBehaviour.h"

// Walks up to the target, holds the first frame of a swing for the wind-up, then strikes.
class AIAttackStrikeBehaviour : public InteractBehaviour {
public:
    AIAttackStrikeBehaviour(Actor* actor, float reach, float windUpTime);
    uint8_t beginAction() override;
    uint8_t act() override;
    uint8_t followThrough(float dt) override;
};
