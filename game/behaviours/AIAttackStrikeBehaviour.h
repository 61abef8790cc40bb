#pragma once
#include "AIAttackBehaviour.h"

// Walks up to the target, holds the first frame of a swing for the wind-up, then strikes.
class AIAttackStrikeBehaviour : public AIAttackBehaviour {
public:
    AIAttackStrikeBehaviour(Actor* actor, float reach, float windUpTime);
    uint8_t beginAction() override;
    uint8_t act() override;
    uint8_t followThrough(float dt) override;

protected:
    // Until the strike's hit box comes out.
    float followThroughGlow() const override;
};
