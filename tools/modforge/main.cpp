// modforge <folder>: composes the game's music into Impulse Tracker modules under
// folder (the data folder) and writes the cue files music.xml and music8.xml there.
#include "Instruments.h"
#include "ItWriter.h"
#include "Songs.h"
#include "Loudness.h"
#include "ModuleRender.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Every piece is set to this level (RMS of the part a player hears repeated, rendered
// as the game renders it), so moving between regions, fights and the chiptune set never
// jumps in loudness.
constexpr float kTargetDb = -27.0f;
constexpr unsigned kCueVolume = 480;
constexpr uint8_t kFullGlobalVolume = 128;

struct CueLine {
    std::string name, environment;
    int start, end, loop;
    bool persistent;
};

// Where a piece lies in its module's order list.
struct Section {
    const char* name;
    int start, body, end;
    bool loops;
};

constexpr int kPans[kChannels] = {32, 22, 18, 32, 46, 40, 32, 32, 28, 40, 24, 36, 32, 32};

void collect(const SongPlan& song, std::vector<Voice>& voices) {
    const Ensemble& e = song.sound;
    for (Voice v : {e.lead, e.chords, e.arp, e.harmony, e.bass, e.kit.kick, e.kit.snare, e.kit.hat, e.kit.perc,
                    e.kit.tom, e.kit.crash})
        if (std::find(voices.begin(), voices.end(), v) == voices.end()) voices.push_back(v);
}

// Builds one module from its songs, carrying the voices they ask for; every looping
// section is followed by a silent guard pattern so the loop jump never hears the next
// piece.
it::Module build(const ModulePlan& plan, bool chip, std::vector<Section>& sections) {
    it::Module m;
    m.title = chip ? plan.chipFile : plan.file;
    m.channelCount = kChannels;
    for (int ch = 0; ch < kChannels; ++ch) m.channelPan[size_t(ch)] = uint8_t(kPans[ch]);
    m.tempo = uint8_t(plan.songs.front().bpm);
    std::vector<Voice> voices;
    for (const SongPlan& song : plan.songs) collect(song, voices);
    SampleNumbers numbers{};
    for (size_t i = 0; i < voices.size(); ++i) {
        m.samples.push_back(makeVoice(voices[i], chip));
        numbers[size_t(voices[i])] = uint8_t(i + 1);
    }
    m.patterns.emplace_back(kRowsPerPattern, kChannels);  // the guard
    for (const SongPlan& song : plan.songs) {
        Score score = compose(song, numbers);
        int start = int(m.orders.size());
        for (int row = 0; row < score.rows; row += kRowsPerPattern) {
            it::Pattern p(kRowsPerPattern, kChannels);
            for (int r = 0; r < kRowsPerPattern && row + r < score.rows; ++r)
                for (int ch = 0; ch < kChannels; ++ch) p.at(r, ch) = score.tracks[size_t(ch)][size_t(row + r)];
            m.orders.push_back(uint8_t(m.patterns.size()));
            m.patterns.push_back(std::move(p));
        }
        int end = int(m.orders.size()) - 1;
        sections.push_back({song.cue, start, start + score.introRows / kRowsPerPattern, end, song.loops});
        if (song.loops) m.orders.push_back(0);
    }
    return m;
}

// Every pattern of a piece starts by setting the piece's global volume, so a cue that
// starts or loops anywhere gets it.
void setGlobalVolume(it::Module& m, const Section& s, uint8_t volume) {
    for (int order = s.start; order <= s.end; ++order)
        m.patterns[m.orders[size_t(order)]].at(0, kGainChannel) = {it::kNoNote, 0, -1, it::effect('V'), volume};
}

// A piece that ends fades out over its last two bars instead of stopping dead.
void fadeOut(it::Module& m, const Section& s) {
    it::Pattern& p = m.patterns[m.orders[size_t(s.end)]];
    for (int r = kRowsPerPattern - 2 * kRowsPerBar; r < kRowsPerPattern - 1; ++r)
        p.at(r, kGainChannel) = {it::kNoNote, 0, -1, it::effect('W'), 0x01};
}

// Renders each piece as the game will and sets its global volume to reach kTargetDb.
void balance(it::Module& m, const std::vector<Section>& sections) {
    for (const Section& s : sections)
        if (!s.loops) fadeOut(m, s);
    ModuleRender render(it::encode(m));
    for (const Section& s : sections) {
        int from = s.loops ? s.body : s.start;
        Loudness level = Loudness::measure(render.render(from, s.loops ? s.end : 0, kCueVolume), 2);
        float gain = std::pow(10.0f, (kTargetDb - level.rmsDb) / 20.0f);
        long volume = std::lround(float(kFullGlobalVolume) * gain);
        if (volume > kFullGlobalVolume)
            fprintf(stderr, "modforge: %s/%s is %.1f dB too quiet to reach its level\n", m.title.c_str(), s.name,
                    double(kTargetDb - level.rmsDb));
        setGlobalVolume(m, s, uint8_t(std::clamp(volume, 1L, long(kFullGlobalVolume))));
    }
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
            std::vector<Section> sections;
            it::Module m = build(plan, chip, sections);
            for (const Section& s : sections) setGlobalVolume(m, s, kFullGlobalVolume);
            balance(m, sections);
            std::string name = std::string(chip ? plan.chipFile : plan.file) + ".it";
            if (!it::write(folder + "/" + name, m)) {
                fprintf(stderr, "modforge: cannot write %s/%s\n", folder.c_str(), name.c_str());
                return 1;
            }
            if (!plan.cues) continue;
            for (size_t i = 0; i < sections.size(); ++i) {
                const Section& s = sections[i];
                bool persistent = std::string(s.name) == "victory";
                // The title module also names its first piece's intro as a cue.
                if (i == 0 && plan.introCue) cues[chip].push_back({plan.introCue, "", s.start, s.end, s.body, false});
                int first = i == 0 && plan.introCue ? s.body : s.start;
                cues[chip].push_back({s.name, plan.songs[i].environment, first, s.loops ? s.end : 0,
                                      s.loops ? s.body : 0, persistent});
                files[chip].resize(cues[chip].size(), "data/" + name);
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
