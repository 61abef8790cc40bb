#pragma once
#include "Pickup.h"

// The sword of Velmire.
class PickupSwordVelmire : public Pickup {
public:
    static constexpr int32_t kClass = 49;
    PickupSwordVelmire() : Pickup(kClass) {}
    void start() override;
};
