#pragma once
#include "MusicCue.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The contents of a cue file: root "music" with a default "volume"; the first "cue"
// element and every sibling after it is one cue.
class MusicCueFile {
public:
    struct Entry {
        std::string file;
        uint32_t volume = 0;
        MusicCue cue;  // moduleId is left for the player to fill
    };

    // Prints the failure (path names the file) and returns false on a bad file.
    bool parse(const char* text, size_t size, const char* path);

    uint16_t defaultVolume = 480;
    std::vector<Entry> entries;
};
