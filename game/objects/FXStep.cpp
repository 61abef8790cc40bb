/*
 * Sets up FXParticles with a constant look and nothing more.
 */
#include "FXStep.h"

namespace {
const FXParticles::Look kLook{1, "mats/cloud.png", 5, 3, -1, 0.5f, 0.5f, {0, 0.3f, 0}, FXEntity::kNoDamage};
}

FXStep::FXStep() : FXParticles(kLook) {}
