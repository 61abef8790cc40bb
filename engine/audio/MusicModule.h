#pragma once
#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <libmodplug/modplug.h>

// One decoded module file, kept until the cue file changes.
struct MusicModule {
    static constexpr uint32_t kDefaultVolume = 480;

    MusicModule() = default;
    MusicModule(const MusicModule&) = delete;
    MusicModule& operator=(const MusicModule&) = delete;
    ~MusicModule() {
        if (module) ModPlug_Unload(module);
    }

    uint16_t id = 0;
    SDL_AudioSpec obtainedSpec{};
    ModPlugFile* module = nullptr;
    SDL_AudioDeviceID device = 0;
    uint32_t volume = kDefaultVolume;
    // Orders in the file's order list when the format tells (IT), else 0: unknown.
    uint16_t orderCount = 0;

    // Orders before the end marker of Impulse Tracker data; 0 for other data.
    static uint16_t readOrderCount(const uint8_t* data, size_t size);
};
