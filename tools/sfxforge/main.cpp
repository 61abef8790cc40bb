// sfxforge <folder>: writes every sound effect of the game into folder.
#include "Recipes.h"
#include "WavWriter.h"
#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "sfx";
    std::error_code ec;
    // The error code keeps a failure here from throwing; a folder that cannot be used shows up at
    // the first write.
    std::filesystem::create_directories(folder, ec);
    std::vector<Recipe> all = effectRecipes();
    for (const Recipe& r : voiceRecipes()) all.push_back(r);
    int written = 0;
    for (const Recipe& r : all) {
        for (int v = 1; v <= r.count; ++v) {
            // The seed depends only on the variant and the running count, so unchanged tables
            // repeat the same seeds: the first sound gets 7936.
            synth::Rng rng(uint32_t(v * 7919 + written * 104729 + 17));
            synth::Buffer b = r.make(v - 1, rng);
            synth::finish(b, r.peak);
            char name[64];
            // File names count from 1 while make counts from 0. A pattern without a conversion
            // ignores v.
            snprintf(name, sizeof name, r.pattern, v);
            std::string path = folder + "/" + name + ".wav";
            if (!wav::write16(path, wav::toPcm16(b), int(synth::kRate), 1)) {
                fprintf(stderr, "sfxforge: cannot write %s\n", path.c_str());
                return 1;
            }
            ++written;
        }
    }
    printf("sfxforge: %d sounds in %s\n", written, folder.c_str());
    return 0;
}
