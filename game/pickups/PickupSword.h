/*
 * Fixes the sword's class number at 43 and overrides only start.
 */
#pragma once
#include "Pickup.h"

// The regular sword.
class PickupSword : public Pickup {
public:
    static constexpr int32_t kClass = 43;
    PickupSword() : Pickup(kClass) {}
    void start() override;
};
