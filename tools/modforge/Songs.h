#pragma once
#include "Composer.h"
#include <vector>

// A module file of the game and the pieces it holds, each one cue (the first piece of
// the title module also gives its intro a cue of its own).
struct ModulePlan {
    const char* file;      // under data/, without extension
    const char* chipFile;  // the chiptune twin
    std::vector<SongPlan> songs;
    const char* introCue = nullptr;  // names the first song's intro as a cue of its own
    bool cues = true;                // false: played whole as a file (the intro crawl)
};

std::vector<ModulePlan> modulePlans();
