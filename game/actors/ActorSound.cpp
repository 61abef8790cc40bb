/*
 * Plays an actor's voices and footsteps at its position. setSound() fills a voice slot that
 * playSound() reads, and takeHit() uses the returned volume to scale the camera shake.
 * stepFootsteps() runs at the end of afterMove() and measures from the last step played.
 */
#include "Actor.h"
#include "audio/SoundSystem.h"
#include <cstring>

uint8_t Actor::playSound(uint8_t slot) {
    if (slot >= kVoiceCount) return 0;
    // One counter serves all slots and advances even for a silent one. With 3 variants, a count of
    // 7 picks 7 % 3 + 1 = 2.
    ++soundCounter;
    const VoiceSlot& voice = sounds[slot];
    if (voice.variants == 0 || !voice.name[0]) return 0;
    char name[VoiceSlot::kNameSize];
    if (voice.variants == 1)
        std::memcpy(name, voice.name, sizeof name);
    else
        NamePool::formatName(name, sizeof name, voice.name, soundCounter % voice.variants + 1);
    return SoundSystem::get().playSoundAt(name, position, voice.gain);
}

void Actor::setSound(uint8_t slot, const char* soundName, uint8_t variants, float gain) {
    if (slot >= kVoiceCount) return;
    VoiceSlot& voice = sounds[slot];
    std::strncpy(voice.name, soundName ? soundName : "", sizeof voice.name - 1);
    // strncpy() adds no terminator when the name fills the buffer; longer names are cut. A null
    // name leaves the slot silent.
    voice.name[sizeof voice.name - 1] = '\0';
    voice.variants = variants;
    voice.gain = gain;
}

void Actor::loadStepSounds() { stepSounds.fill("sfx/step%d.wav", 4); }

void Actor::setFootsteps(float spacing, float gain, const char* sound, uint8_t variants) {
    stepDistance = spacing;
    stepGain = gain;
    stepSounds.fill(sound, variants);
}

void Actor::stepFootsteps() {
    // A spacing of zero, the default, turns footsteps off. A spacing of 4 sounds a step after just
    // over 2 units.
    if (stepDistance <= 0.0f || glm::dot(moveVelocity, moveVelocity) < 0.2f) return;
    float dx = position.x - lastStepPoint.x, dz = position.z - lastStepPoint.z;
    // The squared distance against the plain spacing: steps come sooner than the spacing says.
    if (dx * dx + dz * dz <= stepDistance || rollTimer > 0.0f) return;
    SoundSystem::get().playSoundAt(stepSounds.pickRandom(), position, 0.18f * stepGain);
    lastStepPoint = position;
}
