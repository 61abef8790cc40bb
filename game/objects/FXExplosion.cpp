/*
 * Defines six quads that grow from 2 to about 3.25.
 */
#include "FXExplosion.h"

namespace {
const FXParticles::Look kLook{6, "mats/explosion.png", 3, 3, 2.5f, 2, 0.5f, {0, 0, 0}, 4, 3, "sfx/explosion.wav", 0.5f};
}

FXExplosion::FXExplosion() : FXParticles(kLook) {}
