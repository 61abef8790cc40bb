#pragma once
#include "actors/ActorBehaviour.h"
#include "scene/EntityRef.h"

// Stands, turns to the player when it comes near and waves once as it arrives.
class FacingBehaviour : public ActorBehaviour {
public:
    static constexpr float kNear = 8.0f;

    explicit FacingBehaviour(Actor* actor);
    void start() override;
    uint8_t continueMode(float dt) override;

    EntityRef<> watched;
    float searchTimer = 0.0f;
    float waveTimer = 0.0f;
    bool near = false;
};
