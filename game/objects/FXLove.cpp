/*
 * Defines a burst of non-spinning quads and adds a sensor for collisions.
 */
#include "FXLove.h"

namespace {
const FXParticles::Look kLook{6, "mats/love.png", 0, 3, 1, 0.4f, 0.5f, {0, 0, 0}, 4, 3, "sfx/explosion.wav", 1};
}

FXLove::FXLove() : FXParticles(kLook) {}

void FXLove::start() {
    FXParticles::start();
    setSensor(vec3(3.0f), vec3(0, 1, 0), 1.0f);
}
