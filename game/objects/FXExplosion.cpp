#include "FXExplosion.h"
#include "actors/Actor.h"

namespace {
const FXParticles::Look kLook{6, "mats/explosion.png", 3, 3, 2.5f, 2, 0.5f, {0, 0, 0}, 4, 3, "sfx/explosion.wav", 0.5f};
constexpr float kBlastDamage = 2.0f;
constexpr float kBlastForce = 1.0f;
}  // namespace

FXExplosion::FXExplosion() : FXBlast(kLook) {}

void FXExplosion::burn(Actor* victim, Entity* from) {
    // A bomb is dead by the time its blast spreads and a shooter may have left the world:
    // the blast burns all the same, knocking away from its source while that is still in
    // play, else from itself.
    victim->takeHit(from ? from : this, kBlastDamage, kBlastForce);
}
