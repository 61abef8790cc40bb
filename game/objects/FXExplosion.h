#pragma once
#include "FXParticles.h"

// The blast where a fire or ice ball strikes, a bomb goes off or the player sinks into
// lava. It burns every actor it reaches, whoever set it off.
class FXExplosion : public FXParticles {
public:
    FXExplosion();
    void start() override;
    void onCollide(Entity* other) override;
};
