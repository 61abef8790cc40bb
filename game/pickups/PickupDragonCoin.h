#pragma once
#include "Pickup.h"

// A DragonCoin: each is known by its object's name, a progress flag once it is taken.
class PickupDragonCoin : public Pickup {
public:
    static constexpr int32_t kClass = 37;
    PickupDragonCoin() : Pickup(kClass) {}
    void start() override;
};
