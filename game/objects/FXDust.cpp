/*
 * Defines a harmless burst whose quads shrink from 1 to about 0.5.
 */
#include "FXDust.h"

namespace {
const FXParticles::Look kLook{8, "mats/cloud.png", 5, 3, -1, 1, 0.5f, {0, 0.3f, 0}, FXEntity::kNoDamage};
}

FXDust::FXDust() : FXParticles(kLook) {}
