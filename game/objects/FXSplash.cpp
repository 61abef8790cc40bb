#include "FXSplash.h"
#include "audio/SoundSystem.h"

FXSplash::FXSplash() : FXSplash("mats/wave.png") {}

FXSplash::FXSplash(const char* texture) : texture(texture) {}

void FXSplash::start() { setModel("models/splashwave.iqm", 1.0f, texture, "shaders/particle.dsh"); }

// The sound plays on every firing, not only the first, so every fall is heard.
void FXSplash::resume() {
    SoundSystem::get().playSoundAt("sfx/splash.wav", position, 0.1f);
    rotation = quat(vec3(0.0f));
    scale = vec3(1.0f);
}

void FXSplash::update(float dt) {
    FXEntity::update(dt);
    scale = vec3(3.0f * age + 0.5f, 1.5f - 2.0f * age, 3.0f * age + 0.5f);
}
