// modforge <folder>: composes the game's music into Impulse Tracker modules under
// folder (the data folder) and writes the cue files music.xml and music8.xml there.
#include "Instruments.h"
#include "ItWriter.h"
#include "Songs.h"
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct CueLine {
    std::string name, environment;
    int start, end, loop;
    bool persistent;
};

constexpr int kPans[kChannels] = {32, 22, 18, 32, 46, 40, 32, 32, 28, 40, 24, 32};

// Builds one module from its songs; every looping section is followed by a silent
// guard pattern so the loop jump never hears the next piece.
it::Module build(const ModulePlan& plan, std::vector<it::Sample> samples, std::vector<CueLine>& cues) {
    it::Module m;
    m.title = plan.file;
    m.samples = std::move(samples);
    m.channelCount = kChannels;
    for (int ch = 0; ch < kChannels; ++ch) m.channelPan[size_t(ch)] = uint8_t(kPans[ch]);
    m.tempo = uint8_t(plan.songs.front().bpm);
    m.patterns.emplace_back(kRowsPerPattern, kChannels);  // the guard
    for (size_t i = 0; i < plan.songs.size(); ++i) {
        const SongPlan& song = plan.songs[i];
        Score score = compose(song);
        int start = int(m.orders.size());
        for (int row = 0; row < score.rows; row += kRowsPerPattern) {
            it::Pattern p(kRowsPerPattern, kChannels);
            for (int r = 0; r < kRowsPerPattern && row + r < score.rows; ++r)
                for (int ch = 0; ch < kChannels; ++ch) p.at(r, ch) = score.tracks[size_t(ch)][size_t(row + r)];
            m.orders.push_back(uint8_t(m.patterns.size()));
            m.patterns.push_back(std::move(p));
        }
        int body = start + score.introRows / kRowsPerPattern;
        int end = int(m.orders.size()) - 1;
        if (song.loops) m.orders.push_back(0);
        bool persistent = std::string(song.cue) == "victory";
        if (i == 0 && plan.introCue) cues.push_back({plan.introCue, "", start, end, body, false});
        int first = i == 0 && plan.introCue ? body : start;
        cues.push_back({song.cue, song.environment, first, song.loops ? end : 0, song.loops ? body : 0, persistent});
    }
    return m;
}

bool writeCues(const std::string& path, const std::vector<CueLine>& cues, const std::vector<std::string>& files) {
    FILE* f = fopen(path.c_str(), "w");
    if (!f) return false;
    fprintf(f, "<?xml version=\"1.0\"?>\n<!-- Written by modforge. music: start, end and loop order. -->\n");
    fprintf(f, "<music volume=\"480\">\n");
    for (size_t i = 0; i < cues.size(); ++i) {
        const CueLine& c = cues[i];
        fprintf(f, "  <cue save=\"%s\"", c.name.c_str());
        if (!c.environment.empty()) fprintf(f, " env=\"%s\"", c.environment.c_str());
        if (c.persistent) fprintf(f, " persistant=\"1\"");
        fprintf(f, " file=\"%s\" music=\"%d %d %d\"/>\n", files[i].c_str(), c.start, c.end, c.loop);
    }
    fprintf(f, "</music>\n");
    return fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "data";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::vector<CueLine> cues[2];
    std::vector<std::string> files[2];
    for (const ModulePlan& plan : modulePlans()) {
        for (int chip = 0; chip < 2; ++chip) {
            std::vector<CueLine> made;
            it::Module m = build(plan, chip ? chipInstruments() : fullInstruments(), made);
            std::string name = std::string(chip ? plan.chipFile : plan.file) + ".it";
            if (!it::write(folder + "/" + name, m)) {
                fprintf(stderr, "modforge: cannot write %s/%s\n", folder.c_str(), name.c_str());
                return 1;
            }
            if (!plan.cues) continue;
            for (const CueLine& c : made) {
                cues[chip].push_back(c);
                files[chip].push_back("data/" + name);
            }
        }
    }
    if (!writeCues(folder + "/music.xml", cues[0], files[0]) ||
        !writeCues(folder + "/music8.xml", cues[1], files[1])) {
        fprintf(stderr, "modforge: cannot write the cue files\n");
        return 1;
    }
    printf("modforge: %zu cues in %s\n", cues[0].size(), folder.c_str());
    return 0;
}
