#include "FXHeart.h"
#include "actors/Actor.h"
#include "audio/SoundSystem.h"
#include <algorithm>

FXHeart::FXHeart() : FXPickup("models/heart.iqm", "models/heart.png") { collectDelay = 1.0f; }

// A heart faces the camera's side before its random turn.
void FXHeart::resume() {
    rotation = quat(vec3(0.0f));
    FXPickup::resume();
}

bool FXHeart::canCollect(const Actor&) const { return true; }

// Healing stops at the maximum, so an odd half heart short never overfills.
void FXHeart::collect(Actor& actor) {
    if (actor.health < actor.maxHealth) actor.health = uint8_t(std::min(actor.health + 2, int(actor.maxHealth)));
    SoundSystem::get().playSoundAt("sfx/pickup2.wav", position, 0.7f);
}
