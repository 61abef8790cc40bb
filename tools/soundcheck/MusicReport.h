#pragma once
#include "Loudness.h"
#include <cstdio>
#include <string>
#include <vector>

// Renders every cue of a cue file (and a module played whole beside it) and measures
// what a player hears: the level of the part that repeats and how far the tune
// (channel 1) stands above the rest of the arrangement.
class MusicReport {
public:
    struct Row {
        std::string name;
        Loudness level;
        float melodyDb = 0.0f;  // melody minus everything else, above 150 Hz
        float loopSeconds = 0.0f;  // 0: the piece does not loop
    };

    // Reads folder/cueFile and, when wholeFile is not empty, adds folder/wholeFile as a
    // piece of its own. Prints what is wrong and returns false on a bad file.
    bool load(const std::string& folder, const std::string& cueFile, const std::string& wholeFile);
    void print(FILE* out) const;
    // Prints every missed goal; returns how many there are.
    int check(FILE* out) const;
    float medianDb() const;

private:
    bool addPiece(const std::string& name, const std::string& path, int start, int end, int loop,
                  unsigned volume);

    std::string title;
    std::vector<Row> rows;
};
