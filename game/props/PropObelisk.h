#pragma once
#include "PropSwitch.h"

// A stone that only the electric sword's power switches on, for good; while on it spins.
class PropObelisk : public PropSwitch {
public:
    static constexpr int32_t kClass = 20;

    PropObelisk() : PropSwitch(kClass) { squashes = false; }
    void start() override;
    void update(float dt) override;
    void onCollide(Entity*) override {}
    void loadModel() override;

    // The electric sword's strike: on with no end, and its map flag with it.
    void power() { setOn(true, kForever); }
};
