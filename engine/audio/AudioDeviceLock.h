#pragma once
#include <SDL.h>

// Holds an audio device's callback off while the main thread changes what it reads.
// SDL's device lock is recursive, so nested scopes are fine; device 0 locks nothing.
class AudioDeviceLock {
public:
    explicit AudioDeviceLock(SDL_AudioDeviceID device) : device(device) {
        if (device) SDL_LockAudioDevice(device);
    }
    ~AudioDeviceLock() {
        if (device) SDL_UnlockAudioDevice(device);
    }
    AudioDeviceLock(const AudioDeviceLock&) = delete;
    AudioDeviceLock& operator=(const AudioDeviceLock&) = delete;

private:
    SDL_AudioDeviceID device;
};
