#pragma once
#include "PropDoor.h"

// A wooden gate: a door that keeps its place and burns.
class PropGate : public PropDoor {
public:
    static constexpr int32_t kClass = 17;
    PropGate() : PropDoor(kClass) {}
    void start() override;
    void update(float dt) override;
    void loadModel() override;

    vec3 home{0.0f};
};
