#pragma once
#include "actors/Actor.h"

// A big brute with an axe: chases whoever comes near, roars, winds up and swings.
class ActorOgre : public Actor {
public:
    static constexpr int32_t kClassNumber = 53;
    static constexpr uint32_t kAxe = 44;

    ActorOgre();
    void loadModel() override;
    void loadStepSounds() override;
};
