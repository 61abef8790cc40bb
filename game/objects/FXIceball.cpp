/*
 * Reuses the fireball model with an ice texture and the explosion type.
 */
#include "FXIceball.h"
#include "EffectType.h"

namespace {
const FXProjectile::Look kLook{"models/fireball.iqm", "mats/ice_dk.png", "sfx/strike_fire.wav", 10, EffectType::kExplosion};
}

FXIceball::FXIceball() : FXProjectile(kLook) {}
