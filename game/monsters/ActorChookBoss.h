#pragma once
#include "ActorChook.h"

// The giant chicken that guards a map; it keeps its own looks in every game mode.
class ActorChookBoss : public ActorChook {
public:
    static constexpr int32_t kClassNumber = 52;

    ActorChookBoss();
    void loadModel() override;
    void loadStepSounds() override;
};
