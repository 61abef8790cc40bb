#pragma once
#include "FXPickup.h"

// A heart that heals a whole heart (two halves).
class FXHeart : public FXPickup {
public:
    FXHeart();
    void resume() override;
    bool canCollect(const Actor& actor) const override;
    void collect(Actor& actor) override;
};
