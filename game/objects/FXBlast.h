#pragma once
#include "FXParticles.h"

class Actor;

// A burst where a ball strikes or a bomb goes off that hurts the fighters it reaches as
// it spreads, but for its source, the townsfolk and the one its ball has just struck.
class FXBlast : public FXParticles {
public:
    explicit FXBlast(const Look& look);
    void start() override;
    void fire(Entity* from) override;
    void onCollide(Entity* other) override;

    // Struck by the ball that set the blast off, it is not hurt a second time.
    EntityRef<Entity> spared;

protected:
    // How the blast hurts a fighter it reached; `from` is its source while still in play.
    virtual void burn(Actor* victim, Entity* from) = 0;
};
