#pragma once
#include "Pickup.h"

// The fire sword: it burns wooden things.
class PickupSwordFire : public Pickup {
public:
    static constexpr int32_t kClass = 45;
    PickupSwordFire() : Pickup(kClass) {}
    void start() override;
};
