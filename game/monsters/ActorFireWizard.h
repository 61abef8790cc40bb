#pragma once
#include "actors/Actor.h"

// A wizard who casts ice from afar and keeps off ledges. Only the fire sword hurts it,
// and one blow of it is enough.
class ActorFireWizard : public Actor {
public:
    static constexpr int32_t kClassNumber = 55;
    static constexpr uint32_t kIceSword = 47;
    static constexpr uint32_t kFireSword = 45;

    ActorFireWizard();
    void loadModel() override;
    bool takeHit(Entity* source, float amount, float force) override;
};
