#pragma once
#include "FXParticles.h"

// What is left of a monster as it vanishes.
class FXEvaporate : public FXParticles {
public:
    FXEvaporate();
};
