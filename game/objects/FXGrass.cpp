/*
 * Defines a burst whose upward drift of 10 reverses after 0.2 seconds.
 */
#include "FXGrass.h"

namespace {
const FXParticles::Look kLook{6, "mats/clipping.png", 1, 5, 0, 0.5f, 1, {0, 10, 0}, 4, 0, nullptr, 0, true, kRenderNormal};
}

FXGrass::FXGrass() : FXParticles(kLook) {}
