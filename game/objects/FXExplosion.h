#pragma once
#include "FXParticles.h"

// The blast where a fire or ice ball strikes.
class FXExplosion : public FXParticles {
public:
    FXExplosion();
};
