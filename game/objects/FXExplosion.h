#pragma once
#include "FXParticles.h"

// The blast where a fire or ice ball strikes, a bomb goes off or the player sinks into
// lava. It burns the fighters it reaches, whoever set it off, but for its source and the
// one its ball has just struck.
class FXExplosion : public FXParticles {
public:
    FXExplosion();
    void start() override;
    void fire(Entity* from) override;
    void onCollide(Entity* other) override;

    // Struck by the ball that set the blast off, it is not burnt a second time.
    EntityRef<Entity> spared;
};
