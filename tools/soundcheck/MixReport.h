#pragma once
#include <cstdio>
#include <string>

// Plays a music cue and a run of sword strikes through the game's own music player and
// sound system with SDL's disk audio driver, reads back what both devices wrote, and
// measures how far a strike stands above the music under it.
class MixReport {
public:
    // False when audio could not start or nothing was written.
    bool run(const std::string& folder, const char* cue, const char* strikePattern, float strikeVolume);
    void print(FILE* out) const;
    // A strike should stand out without jumping out of the music.
    int check(FILE* out) const;

private:
    std::string cueName;
    float musicDb = -120.0f;      // RMS of the music over the run
    float strikeDb = -120.0f;     // median of each strike's loudest 50 ms
    float strikeOverMusic = 0.0f;
};
