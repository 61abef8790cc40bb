/*
 * Defines a harmless burst whose quads grow from 0.5 to about 1.15.
 */
#include "FXEvaporate.h"

namespace {
const FXParticles::Look kLook{5, "mats/evaporate.png", 6, 2, 1.3f, 0.5f, 0.5f, {0, 0, 0}, FXEntity::kNoDamage, 1, "sfx/evaporate.wav", 1};
}

FXEvaporate::FXEvaporate() : FXParticles(kLook) {}
