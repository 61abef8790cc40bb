/*
 * Adds a spinning pickup that counts towards the actor's cooler, whose level sets the limit.
 */
#include "FXChicken.h"
#include "actors/Actor.h"
#include "audio/SoundSystem.h"
#include "flow/ProgressKeys.h"
#include <algorithm>

FXChicken::FXChicken() : FXPickup("models/chicken.iqm", "models/chook.png") {}

void FXChicken::update(float dt) {
    // Turns one radian per second about the vertical axis, whatever the frame rate.
    rotation = rotation * glm::angleAxis(dt, vec3(0, 1, 0));
    FXPickup::update(dt);
}

bool FXChicken::canCollect(const Actor& actor) const { return actor.chicken < coolerCapacity(actor.eskyLevel); }

void FXChicken::collect(Actor& actor) {
    // The sum is an int, capped before it is narrowed to a byte.
    actor.chicken = uint8_t(std::min(actor.chicken + 1, coolerCapacity(actor.eskyLevel)));
    SoundSystem::get().playSoundAt("sfx/pickup.wav", position, 0.55f);
}
