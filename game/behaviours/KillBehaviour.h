#pragma once
#include "InteractBehaviour.h"

// A scripted killing: walks up to the victim and strikes; the victim dies whether the
// blow lands or not.
class KillBehaviour : public InteractBehaviour {
public:
    KillBehaviour(Actor* actor, Actor* victim);
    void start() override;
    uint8_t act() override;
    uint8_t followThrough(float dt) override;
};
