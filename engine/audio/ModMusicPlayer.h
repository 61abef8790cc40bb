#pragma once
#include "MusicCue.h"
#include "MusicModule.h"
#include "MusicSlot.h"
#include <SDL.h>
#include <cstdint>
#include <memory>
#include <vector>

// Renders tracker modules into an audio device of its own. Slot 0 carries the area
// music, slot 1 short overlays (fights) after which the main music resumes where it was.
// The callback runs on SDL's audio thread; every change the main thread makes to what
// it reads (slots, playing, disabled, the modules) happens with the device locked.
class ModMusicPlayer {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kCallbackSamples = 512;
    static constexpr int kMainSlot = 0;
    static constexpr int kOverlaySlot = 1;
    static constexpr Sint64 kMaxModuleBytes = 64 << 20;

    ModMusicPlayer();
    virtual ~ModMusicPlayer();
    virtual void play(const char* name);
    virtual void resume();

    bool playCue(const MusicCue* cue);
    bool playOverlay(const MusicCue* cue);
    void playFile(const char* path);
    const MusicCue* findCue(const char* name) const;
    bool hasCue(const char* name) const;
    void stopOverlay();
    void stopAll();
    void pause();
    void pauseFor(float seconds);
    void update(float dt);
    void setVolumeFactor(float factor);
    void setDisabled(bool flag);
    MusicModule* loadModule(const char* path);
    // Stops the music and gives the device back (at shutdown); the next play opens it again.
    void closeDevice();

    // The player the audio callback serves; a player only ever renders into its own device.
    static void serve(ModMusicPlayer* player);
    static ModMusicPlayer* served();
    static void audioCallback(void* userdata, Uint8* stream, int len);

    MusicSlot slots[2];
    uint8_t playing = 0;
    std::vector<std::unique_ptr<MusicModule>> modules;
    std::vector<MusicCue> cues;
    float pauseTimer = 0.0f;
    uint8_t resumeOrder = 0;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec obtainedSpec{};
    uint8_t disabled = 0;

protected:
    const MusicCue* lookupCue(uint16_t name) const;
    MusicModule* findModule(uint16_t id) const;
    // Drops every module and cue (a new cue file replaces them).
    void forgetMusic();

private:
    bool sameSection(int slot, const MusicCue& cue) const;
    bool startCue(int slot, const MusicCue& cue);
    void seek(MusicSlot& slot, uint16_t order);
    void setPaused(MusicModule* module, bool paused);
    uint16_t mainOrder() const;
    void openDevice();
    void render(Uint8* stream, int len);

    bool audioReady = false;
};
