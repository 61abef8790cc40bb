#pragma once
#include "actors/Actor.h"

// The dark lord's quick little servant: darts about and charges hard.
class ActorMinion : public Actor {
public:
    static constexpr int32_t kClassNumber = 54;

    ActorMinion();
    void loadModel() override;
    void loadStepSounds() override;
};
