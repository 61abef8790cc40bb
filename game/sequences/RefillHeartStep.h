#pragma once
#include "CustomSequenceStep.h"
#include "scene/EntityRef.h"

class Actor;

// The player's health back to its maximum.
class RefillHeartStep : public CustomSequenceStep {
public:
    explicit RefillHeartStep(Actor* player);
    void begin() override;

private:
    EntityRef<Actor> player;
};
