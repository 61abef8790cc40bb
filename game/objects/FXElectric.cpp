/*
 * Hands FXProjectile its model, texture, sound and the electro blast type.
 */
#include "FXElectric.h"
#include "EffectType.h"

namespace {
const FXProjectile::Look kLook{"models/electric.iqm", "mats/electric.png", "sfx/strike_electric.wav", 4, EffectType::kElectroBlast};
}

FXElectric::FXElectric() : FXProjectile(kLook) {}
