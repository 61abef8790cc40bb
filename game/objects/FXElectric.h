#pragma once
#include "FXProjectile.h"

// The electric sword's bolt.
class FXElectric : public FXProjectile {
public:
    FXElectric();
};
