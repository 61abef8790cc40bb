#pragma once
#include "SoundEntry.h"
#include <SDL.h>
#include "render/MathTypes.h"
#include <cstdint>
#include <vector>

// Short effects on SDL2_mixer's 16 channels: channels 0-14 rotate, 15 is kept for
// sounds that must not be cut by others (flag bit 0).
class SoundSystem {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChunkSamples = 512;
    static constexpr int kChannels = 16;
    static constexpr uint8_t kRotatingChannels = 15;
    static constexpr int kReservedChannel = 15;
    static constexpr uint32_t kRepeatGapMs = 60;
    static constexpr uint8_t kReservedFlag = 1;

    struct Panning {
        uint8_t left;
        uint8_t right;
    };
    struct Placement {
        float volume;
        float pan;
    };

    static SoundSystem& get();
    // A process that never called shutdown() (a test) still frees its sounds on the way out.
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Returns the mixer volume used, 0 when nothing started.
    uint8_t playSound(const char* path, float volume, float pan, uint8_t flags);
    uint8_t playSoundAt(const char* path, const vec3& position, float volume);
    void setDisabled(bool flag);
    // Silences every effect playing now.
    void stopAll();
    // Opens the mixer when it is closed; the first get() does this.
    void open();
    // Stops every sound, frees them and gives the audio device back (at the program's end).
    void shutdown();

    static uint8_t mixerVolume(float volume);
    static Panning panning(float pan);
    // Volume and pan of a sound at position as heard from the active camera's focus.
    static Placement placeAt(const vec3& position, float volume);

    std::vector<SoundEntry> sounds;
    uint8_t nextChannel = 0;
    uint8_t disabled = 0;
    // Tests drive the 60 ms repeat guard with their own clock.
    uint32_t (*ticks)() = SDL_GetTicks;

private:
    SoundSystem();
    SoundEntry* find(const char* path);

    bool opened = false;
};
