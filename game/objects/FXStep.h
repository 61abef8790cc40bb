#pragma once
#include "FXParticles.h"

// The small puff of one footstep.
class FXStep : public FXParticles {
public:
    FXStep();
};
