#pragma once
#include "actors/ActorBehaviour.h"

// Bars a way: stands fixed on its spot and strikes at whoever comes close.
class BlockBehaviour : public ActorBehaviour {
public:
    explicit BlockBehaviour(Actor* actor);
    void start() override;
    uint8_t continueMode(float dt) override;

    vec3 anchor{0.0f};
    float strikeCooldown = 1.0f;
};
