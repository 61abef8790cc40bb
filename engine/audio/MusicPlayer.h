#pragma once
#include "ModMusicPlayer.h"
#include <cstddef>
#include <functional>

// The game's music: cues from a cue file, chosen by name or by environment.
class MusicPlayer : public ModMusicPlayer {
public:
    static constexpr uint16_t kDefaultCueVolume = 480;

    MusicPlayer() = default;
    // The one player of the game; asking for it also makes it the one the callback serves.
    static MusicPlayer& get();

    void loadCues(const char* path);
    // Reads cues from text already in memory; path names the file in messages.
    void readCues(const char* text, size_t size, const char* path);
    // A name starting with a digit is an order text played in the module now playing.
    void play(const char* name) override;
    void playForEnvironment(uint16_t environment);
    int cueCount() const { return int(cues.size()); }
    uint16_t cueName(int i) const;
    int currentCueIndex() const;

    // Progress flags belong to the game, which tells the player how to ask for one.
    void setFlagQuery(std::function<bool(uint16_t)> query) { hasFlag = std::move(query); }

    uint16_t cueFile = 0;
    uint16_t defaultVolume = 300;

private:
    std::function<bool(uint16_t)> hasFlag;
};
