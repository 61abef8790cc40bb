#pragma once
#include "Pickup.h"

// The electric sword: it powers obelisks.
class PickupSwordElectric : public Pickup {
public:
    static constexpr int32_t kClass = 46;
    PickupSwordElectric() : Pickup(kClass) {}
    void start() override;
};
