/*
 * Hands FXProjectile its model, texture, sound and the explosion type.
 */
#include "FXFireball.h"
#include "EffectType.h"

namespace {
const FXProjectile::Look kLook{"models/fireball.iqm", "mats/fire.png", "sfx/strike_fire.wav", 6, EffectType::kExplosion};
}

FXFireball::FXFireball() : FXProjectile(kLook) {}
