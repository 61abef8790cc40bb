#pragma once
#include "FXPickup.h"

// A piece of chicken for the esky.
class FXChicken : public FXPickup {
public:
    FXChicken();
    void update(float dt) override;
    bool canCollect(const Actor& actor) const override;
    void collect(Actor& actor) override;
};
