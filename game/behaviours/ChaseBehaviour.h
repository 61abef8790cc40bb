#pragma once
#include "actors/ActorBehaviour.h"

// Goes after a hostile target in range and goes back home when it is not.
class ChaseBehaviour : public ActorBehaviour {
public:
    ChaseBehaviour(Actor* actor, float range);
    void start() override;
    uint8_t continueMode(float dt) override;

    float range;
};
