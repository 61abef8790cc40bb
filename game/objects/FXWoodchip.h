#pragma once
#include "FXParticles.h"

// Wood chips thrown up and falling back.
class FXWoodchip : public FXParticles {
public:
    FXWoodchip();
};
