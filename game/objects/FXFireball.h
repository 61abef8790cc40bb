#pragma once
#include "FXProjectile.h"

// The fire sword's ball of flame.
class FXFireball : public FXProjectile {
public:
    FXFireball();
};
