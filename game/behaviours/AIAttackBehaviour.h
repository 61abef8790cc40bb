#pragma once
#include "InteractBehaviour.h"

// A monster's attack: it glows through its wind-up, and on through the follow-through
// while the blow is still to land.
class AIAttackBehaviour : public InteractBehaviour {
public:
    using InteractBehaviour::InteractBehaviour;
    uint8_t continueMode(float dt) override;

protected:
    // The glow in follow-through, 0-1.
    virtual float followThroughGlow() const { return 0.0f; }
};
