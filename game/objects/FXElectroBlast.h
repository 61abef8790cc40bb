#pragma once
#include "FXParticles.h"

// The blast where an electric bolt strikes.
class FXElectroBlast : public FXParticles {
public:
    FXElectroBlast();
};
