#pragma once
#include "actors/ActorBehaviour.h"
#include "scene/EntityRef.h"

// A conversation: talks while the HUD shows its words, faces the partner, and ends two
// seconds after the words are gone or when the two walk apart.
class TalkBehaviour : public ActorBehaviour {
public:
    TalkBehaviour(Actor* actor, Actor* partner);
    void start() override;
    uint8_t continueMode(float dt) override;

    EntityRef<Actor> partner;
    float quietTime = 0.0f;
};
