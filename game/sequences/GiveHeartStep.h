#pragma once
#include "SayMessageStep.h"
#include "scene/EntityRef.h"

class Actor;

// A heart more for the player, with its message; health is refilled and kept in the
// progress record.
class GiveHeartStep : public SayMessageStep {
public:
    GiveHeartStep(const char* text, Actor* player);
    void begin() override;

private:
    EntityRef<Actor> player;
};
