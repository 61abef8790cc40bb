#pragma once
#include "NPCActor.h"

// A siren who bars the way: hostile and solid, she can only be struck by someone who
// wears the dress; once beaten she stays beaten.
class NPCTemptress : public NPCActor {
public:
    static constexpr int32_t kClassNumber = 31;
    static constexpr uint32_t kDress = 48;

    NPCTemptress();
    void start() override;
    void loadModel() override;
    bool takeHit(Entity* source, float amount, float force) override;

private:
    void becomeBarrier();
};
