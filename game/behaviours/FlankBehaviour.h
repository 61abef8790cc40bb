#pragma once
#include "actors/ActorBehaviour.h"

// Moves round to the target's side after it has been hit, away from the target's blade.
class FlankBehaviour : public ActorBehaviour {
public:
    FlankBehaviour(Actor* actor, float speed);
    void start() override;
    uint8_t continueMode(float dt) override;
    void onContact(Entity* other) override;

    float flankSpeed;
    // +1 the target's right side, -1 its left.
    float side = 1.0f;
    float stuckTimer = 0.0f;

private:
    vec3 flankPoint(float onSide) const;
    void chooseSide();

    vec3 lastPosition{0.0f};
};
