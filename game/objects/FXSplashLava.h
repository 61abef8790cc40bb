#pragma once
#include "FXSplash.h"

// The splash of something falling into lava.
class FXSplashLava : public FXSplash {
public:
    FXSplashLava();
};
