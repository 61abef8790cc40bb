/*
 * Declares an ActorChook variant with its own class number, model and step sounds.
 */
#pragma once
#include "ActorChook.h"

// The bigger, tougher chicken.
class ActorChook2 : public ActorChook {
public:
    static constexpr int32_t kClassNumber = 51;

    ActorChook2();
    void loadModel() override;
    void loadStepSounds() override;
};
