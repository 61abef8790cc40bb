/*
 * Hands FXParticles one constant look and adds no behaviour itself.
 */
#include "FXSmoke.h"

namespace {
const FXParticles::Look kLook{8, "mats/smoke.png", 5, 0.7f, -0.5f, 0.9f, 1, {0, 4, 0}, FXEntity::kNoDamage};
}

FXSmoke::FXSmoke() : FXParticles(kLook) {}
