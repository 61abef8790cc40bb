// soundcheck [--check] [FOLDER]: renders every music cue of FOLDER/data/music.xml and
// FOLDER/data/music8.xml (and the intro crawl) as the game plays them, measures the
// effects in FOLDER/sfx, and prints level, balance and spectrum figures. With --check
// it exits 1 when a goal of the mix is missed.
#include "EffectReport.h"
#include "MusicReport.h"
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    bool check = false;
    std::string folder = ".";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) check = true;
        else folder = argv[i];
    }
    MusicReport full, chip;
    EffectReport effects;
    if (!full.load(folder, "data/music.xml", "data/intro.it") || !chip.load(folder, "data/music8.xml", "data/intro8.it") ||
        !effects.load(folder + "/sfx"))
        return 2;
    full.print(stdout);
    chip.print(stdout);
    effects.print(stdout);
    printf("chiptune median minus full median: %+.1f dB; effects median minus music median: %+.1f dB\n",
           double(chip.medianDb() - full.medianDb()), double(effects.medianDb() - full.medianDb()));
    if (!check) return 0;
    int missed = full.check(stdout) + chip.check(stdout) + effects.check(stdout);
    printf("soundcheck: %s (%d goals missed)\n", missed ? "FAILED" : "all goals met", missed);
    return missed ? 1 : 0;
}
