#pragma once
#include "InteractBehaviour.h"

// A scripted taking: walks up to the victim and takes the item from its hand.
class TakeBehaviour : public InteractBehaviour {
public:
    TakeBehaviour(Actor* actor, Actor* victim);
    uint8_t act() override;
    uint8_t followThrough(float dt) override;
};
