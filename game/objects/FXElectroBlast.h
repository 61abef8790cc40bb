#pragma once
#include "FXBlast.h"

// The blast where an electric bolt strikes. It shocks only its source's opponents, in
// the source's name, and nobody once the source has gone.
class FXElectroBlast : public FXBlast {
public:
    FXElectroBlast();

protected:
    void burn(Actor* victim, Entity* from) override;
};
