#pragma once
#include "Pickup.h"

// A bigger esky for the chicken: known by its object's name, and never there once the
// esky is as big as they get.
class PickupCooler : public Pickup {
public:
    static constexpr int32_t kClass = 39;
    PickupCooler() : Pickup(kClass) {}
    void start() override;
};
