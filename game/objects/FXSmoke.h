#pragma once
#include "FXParticles.h"

// Smoke that rises and thins out.
class FXSmoke : public FXParticles {
public:
    FXSmoke();
};
