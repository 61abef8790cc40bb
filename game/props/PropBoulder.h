#pragma once
#include "PushableProp.h"

// A boulder: once pushed it rolls on until something stops it, turns on corner tiles,
// hurts whoever it hits and floats on water.
class PropBoulder : public PushableProp {
public:
    static constexpr int32_t kClass = 8;
    PropBoulder() : PushableProp(kClass) {}
    void start() override;
    void afterMove(float dt) override;
    void onCellEntered(int cellX, int cellZ) override;

    vec3 previousPosition{0.0f};
    float stillTime = 0.0f;
};
