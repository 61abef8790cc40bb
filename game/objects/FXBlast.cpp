#include "FXBlast.h"
#include "actors/Actor.h"

namespace {
// A blast spreads about two units from its centre in its half second: the sensor reaches
// as far, into the near half of every neighbouring cell, from the ground to head height.
const vec3 kReach(4.0f, 3.0f, 4.0f);
const vec3 kReachOffset(0.0f, 1.0f, 0.0f);
}  // namespace

FXBlast::FXBlast(const Look& look) : FXParticles(look) {}

void FXBlast::start() {
    FXParticles::start();
    setSensor(kReach, kReachOffset, 1.0f);
}

void FXBlast::fire(Entity* from) {
    spared.reset();
    FXParticles::fire(from);
}

void FXBlast::onCollide(Entity* other) {
    // Townsfolk stand outside every fight, a party's too.
    if (!isRunning(other) || !isActor(other) || other->categoryMask == Actor::kTownSide) return;
    Entity* from = sourceRef.live();
    if (other == from || spared == other) return;
    burn(static_cast<Actor*>(other), from);
}
