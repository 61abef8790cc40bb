#pragma once
#include "FXBlast.h"

// The blast where a fire or ice ball strikes, a bomb goes off or the player sinks into
// lava. It burns friend and foe alike, whoever set it off.
class FXExplosion : public FXBlast {
public:
    FXExplosion();

protected:
    void burn(Actor* victim, Entity* from) override;
};
