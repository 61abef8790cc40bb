#pragma once
#include "NPCActor.h"

// The woodsmith, who can cut a way through the forest for the party.
class NPCWoodsmith : public NPCActor {
public:
    static constexpr int32_t kClassNumber = 29;

    NPCWoodsmith();
    void loadModel() override;
};
