/*
 * Fixes the ice sword's class number at 47 and overrides only start.
 */
#pragma once
#include "Pickup.h"

// The ice sword.
class PickupSwordIce : public Pickup {
public:
    static constexpr int32_t kClass = 47;
    PickupSwordIce() : Pickup(kClass) {}
    void start() override;
};
