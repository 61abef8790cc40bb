#pragma once
#include "actors/ActorBehaviour.h"

// A moment of show before a fight: faces the target, plays an animation and a voice,
// and ends when the animation's time is up. Without a target it ends at once.
class AIPlayAnimBehaviour : public ActorBehaviour {
public:
    AIPlayAnimBehaviour(Actor* actor, uint8_t animation, uint8_t voice, float duration, float speed);
    void start() override;
    uint8_t continueMode(float dt) override;

    uint8_t animation;
    uint8_t voice;
    float duration;
    float moveSpeed;
    float timer = 0.0f;

protected:
    // Runs between facing the target and the animation; the hop jumps here.
    virtual void onBegin() {}
};
