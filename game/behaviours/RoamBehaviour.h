#pragma once
#include "actors/ActorBehaviour.h"
#include "render/Random.h"

// Wanders from tile to tile near home, pausing a while at each.
class RoamBehaviour : public ActorBehaviour {
public:
    static constexpr float kHomeRange = 6.0f;

    RoamBehaviour(Actor* actor, float interval, float spread);
    void start() override;
    uint8_t continueMode(float dt) override;
    void onContact(Entity*) override { pickPoint(); }

    // Shared by every roamer: which neighbour a pick tries first.
    static uint8_t neighbourCounter;

    float interval;
    float spread;
    float timer = 0.0f;
    vec3 point{0.0f};
    Random random;

private:
    void pickPoint();

    vec3 lastPosition{0.0f};
};
