#pragma once
#include "FXParticles.h"

// A puff of dust where something lands, bumps or is struck.
class FXDust : public FXParticles {
public:
    FXDust();
};
