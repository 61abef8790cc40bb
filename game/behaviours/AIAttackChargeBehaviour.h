#pragma once
#include "AIAttackBehaviour.h"

// A dash at the target: approach, a short wind-up, then a charge along a direction fixed
// when it begins. The harm comes from touching the target.
class AIAttackChargeBehaviour : public AIAttackBehaviour {
public:
    AIAttackChargeBehaviour(Actor* actor, float approachSpeed, float reach, float chargeSpeed, float chargeTime);
    void start() override;
    uint8_t act() override;
    uint8_t followThrough(float dt) override;

    float approachSpeed;
    float chargeSpeed;
    float chargeTime;
    vec3 chargeDirection{0.0f};

protected:
    // Fading through the charge: it harms by touch until the charge is over.
    float followThroughGlow() const override;
};
