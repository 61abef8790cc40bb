#pragma once
#include "Pickup.h"

// The key: it unlocks lock doors when struck against them.
class PickupKey : public Pickup {
public:
    static constexpr int32_t kClass = 42;
    PickupKey() : Pickup(kClass) {}
    void start() override;
};
