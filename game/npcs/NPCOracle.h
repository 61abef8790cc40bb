#pragma once
#include "NPCActor.h"

// The village elder who reads what is to come.
class NPCOracle : public NPCActor {
public:
    static constexpr int32_t kClassNumber = 27;

    NPCOracle();
    void loadModel() override;
};
