#pragma once
#include "Pickup.h"

// The dress the blacksmith may wear.
class PickupDress : public Pickup {
public:
    static constexpr int32_t kClass = 48;
    PickupDress() : Pickup(kClass) {}
    void start() override;
};
