/*
 * Plays short effects through SDL_mixer, loading each one at its first use and keeping its chunk
 * until shutdown(). A positioned sound gets its volume and pan from placeAt() and then takes the
 * same path as any other through playSound(), which finds the chunk, drops quick repeats and picks
 * a channel. The opened flag records that the mixer is up, while disabled only keeps new sounds
 * from starting.
 */
#include "SoundSystem.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "render/Camera.h"

SoundSystem& SoundSystem::get() {
    static SoundSystem instance;
    return instance;
}

SoundSystem::SoundSystem() { open(); }

SoundSystem::~SoundSystem() { shutdown(); }

void SoundSystem::open() {
    if (opened) return;
    disabled = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        criticalError("Couldn't init audio: %s\n", SDL_GetError());
        disabled = 1;
        return;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16LSB, 2, kChunkSamples) != 0) {
        criticalError("Unable to open audio: %s\n", Mix_GetError());
        disabled = 1;
        return;
    }
    if (Mix_AllocateChannels(kChannels) != kChannels) {
        criticalError("Unable to allocate mixing channels: %s\n", Mix_GetError());
        disabled = 1;
        return;
    }
    opened = true;
}

void SoundSystem::shutdown() {
    if (!opened) return;
    Mix_HaltChannel(-1);
    // Chunks are freed after the channels halt and before the mixer closes, so nothing still plays
    // from them.
    for (SoundEntry& e : sounds) Mix_FreeChunk(e.chunk);
    sounds.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    opened = false;
    disabled = 1;
}

// The pointer aims into the sounds vector and can go stale when a later find() adds an entry, so
// use it at once and don't keep it.
SoundEntry* SoundSystem::find(const char* path) {
    if (!path || !*path) return nullptr;
    uint16_t key = nameHash(path);
    for (SoundEntry& e : sounds)
        if (e.nameHash == key) return &e;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath(path).c_str());
    if (!chunk) return nullptr;
    sounds.push_back({key, chunk, 0});
    return &sounds.back();
}

uint8_t SoundSystem::mixerVolume(float volume) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(volume > 0.0f)) return 0;
    if (volume > 1.0f) return MIX_MAX_VOLUME;
    return uint8_t(float(MIX_MAX_VOLUME) * volume);
}

SoundSystem::Panning SoundSystem::panning(float pan) {
    float p = clamp(pan, -1.0f, 1.0f);
    // The two sides add up to 255: pan 0 gives left 128 and right 127, pan 1 gives 1 and 254.
    uint8_t right = uint8_t(127.0f + 127.0f * p);
    return {uint8_t(255 - right), right};
}

uint8_t SoundSystem::playSound(const char* path, float volume, float pan, uint8_t flags) {
    if (disabled) return 0;
    SoundEntry* sound = find(path);
    if (!sound) {
        logMessage("Can't load file %s\n", path ? path : "");
        return 0;
    }
    uint32_t now = ticks();
    // Unsigned subtraction stays right when the clock wraps. A dropped repeat leaves lastPlayed
    // alone, so the gap counts from the last accepted play.
    if (now - sound->lastPlayed < kRepeatGapMs) return 0;
    sound->lastPlayed = now;

    int channel = nextChannel;
    nextChannel = uint8_t((nextChannel + 1) % kRotatingChannels);
    if (flags & kReservedFlag) channel = kReservedChannel;
    Mix_HaltChannel(channel);

    uint8_t v = mixerVolume(volume);
    Panning p = panning(pan);
    Mix_Volume(channel, v);
    Mix_SetPanning(channel, p.left, p.right);
    Mix_PlayChannel(channel, sound->chunk, 0);
    return v;
}

SoundSystem::Placement SoundSystem::placeAt(const vec3& position, float volume) {
    Camera* camera = Camera::active();
    if (!camera || !camera->hasFocus) return {volume, 1.0f};
    vec3 d = position - camera->focus;
    d.y = 0.0f;
    vec3 r = camera->right();
    float pan = clamp(r.x * d.x * 0.05f, -1.0f, 1.0f);
    // Full up to 6 units away, then falling to 0.3 at 20 units. At 10 units the factor is 0.8, and
    // the 1.3 below makes that 1.04 times the volume.
    float factor = clamp(1.3f - glm::length(d) / 20.0f, 0.3f, 1.0f);
    return {volume * factor * 1.3f, pan};
}

uint8_t SoundSystem::playSoundAt(const char* path, const vec3& position, float volume) {
    Placement at = placeAt(position, volume);
    return playSound(path, at.volume, at.pan, 0);
}

void SoundSystem::stopAll() {
    if (opened) Mix_HaltChannel(-1);
}

void SoundSystem::setDisabled(bool flag) {
    // A mixer that never opened stays off for the run.
    if (!opened) return;
    disabled = flag ? 1 : 0;
    if (!flag) Mix_HaltChannel(-1);
}
