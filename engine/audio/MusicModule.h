#pragma once
#include <SDL.h>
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
};
