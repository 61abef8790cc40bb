#pragma once
#include "actors/ActorBehaviour.h"

// Waits until the player comes close, then runs off in one direction for good.
class FleeBehaviour : public ActorBehaviour {
public:
    // `direction`: 1 north, 2 east, 3 south, 4 west.
    FleeBehaviour(Actor* actor, int direction);
    void start() override;
    uint8_t continueMode(float dt) override;

    int direction;
    bool fleeing = false;
};
