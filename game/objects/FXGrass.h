#pragma once
#include "FXParticles.h"

// Grass clippings thrown up and falling back.
class FXGrass : public FXParticles {
public:
    FXGrass();
};
