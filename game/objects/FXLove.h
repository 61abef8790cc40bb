#pragma once
#include "FXParticles.h"

// A burst of hearts that hurts whoever stands in it.
class FXLove : public FXParticles {
public:
    FXLove();
    void start() override;
};
