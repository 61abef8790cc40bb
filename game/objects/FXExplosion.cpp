#include "FXExplosion.h"
#include "actors/Actor.h"

namespace {
const FXParticles::Look kLook{6, "mats/explosion.png", 3, 3, 2.5f, 2, 0.5f, {0, 0, 0}, 4, 3, "sfx/explosion.wav", 0.5f};
// The fire spreads about two units from its centre in its half second: the sensor reaches
// as far, into the near half of every neighbouring cell, from the ground to head height.
const vec3 kReach(4.0f, 3.0f, 4.0f);
const vec3 kReachOffset(0.0f, 1.0f, 0.0f);
constexpr float kBlastDamage = 2.0f;
constexpr float kBlastForce = 1.0f;
}  // namespace

FXExplosion::FXExplosion() : FXParticles(kLook) {}

void FXExplosion::start() {
    FXParticles::start();
    setSensor(kReach, kReachOffset, 1.0f);
}

void FXExplosion::fire(Entity* from) {
    spared.reset();
    FXParticles::fire(from);
}

void FXExplosion::onCollide(Entity* other) {
    // Townsfolk stand outside every fight, a party's too.
    if (!isRunning(other) || !isActor(other) || other->categoryMask == Actor::kTownSide) return;
    // A bomb is dead by the time its blast spreads and a shooter may have left the world:
    // the blast burns all the same, knocking away from its source while that is still in
    // play, else from itself.
    Entity* from = sourceRef.live();
    if (other == from || spared == other) return;
    static_cast<Actor*>(other)->takeHit(from ? from : this, kBlastDamage, kBlastForce);
}
