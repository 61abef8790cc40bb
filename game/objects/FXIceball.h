#pragma once
#include "FXProjectile.h"

// The ice sword's ball of frost.
class FXIceball : public FXProjectile {
public:
    FXIceball();
};
