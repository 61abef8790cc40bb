#pragma once
#include "Pickup.h"

// The axe: it cuts trees.
class PickupAxe : public Pickup {
public:
    static constexpr int32_t kClass = 44;
    PickupAxe() : Pickup(kClass) {}
    void start() override;
};
