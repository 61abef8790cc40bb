#pragma once
#include "NPCActor.h"

// The locksmith, who can open what is locked for the party.
class NPCLocksmith : public NPCActor {
public:
    static constexpr int32_t kClassNumber = 30;

    NPCLocksmith();
    void loadModel() override;
};
