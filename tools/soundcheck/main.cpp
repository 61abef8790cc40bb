// soundcheck [--check] [--mix] [FOLDER]: renders every music cue of FOLDER/data/music.xml
// and FOLDER/data/music8.xml (and the intro crawl) as the game plays them, measures the
// effects in FOLDER/sfx, and prints level, balance and spectrum figures. --mix also plays
// sword strikes over the field music through the game's own audio with SDL's disk driver
// and measures the real mix. With --check it exits 1 when a goal of the mix is missed.
#include "EffectReport.h"
#include "MixReport.h"
#include "MusicReport.h"
#include <cstring>
#include <string>

namespace {

// A sword strike at the camera's focus: the effect's volume 0.2, raised 1.3 times.
constexpr float kStrikeVolume = 0.2f * 1.3f;

}  // namespace

int main(int argc, char** argv) {
    bool check = false, mix = false;
    std::string folder = ".";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) check = true;
        else if (std::strcmp(argv[i], "--mix") == 0) mix = true;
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
    int missed = full.check(stdout) + chip.check(stdout) + effects.check(stdout);
    if (mix) {
        MixReport report;
        if (!report.run(folder, "fields", "sfx/strsw%d.wav", kStrikeVolume)) {
            fprintf(stderr, "soundcheck: the disk audio driver wrote nothing\n");
            return 2;
        }
        report.print(stdout);
        missed += report.check(stdout);
    }
    if (!check) return 0;
    printf("soundcheck: %s (%d goals missed)\n", missed ? "FAILED" : "all goals met", missed);
    return missed ? 1 : 0;
}
