/*
 * Passes a constant look to FXParticles, which supplies the behaviour.
 */
#include "FXWoodchip.h"

namespace {
const FXParticles::Look kLook{10, "mats/woodchip.png", 1, 5, 0, 0.8f, 0.5f, {0, 10, 0}, 4, 0, nullptr, 0, true};
}

FXWoodchip::FXWoodchip() : FXParticles(kLook) {}
