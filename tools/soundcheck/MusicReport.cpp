/*
 * Renders the pieces named by a cue file and judges their balance. load reads the XML in two
 * passes, and addPiece renders each piece twice, tune alone and everything else, then measures
 * both and their sum. The resulting rows feed medianDb, print and check, which change nothing.
 * Levels are judged against the median of all loaded rows, so adding or removing a piece can
 * change the verdict on the others.
 */
#include "MusicReport.h"
#include "ModuleRender.h"
#include "audio/MusicCue.h"
#include <tinyxml2.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

namespace {

constexpr float kLevelTolerance = 1.5f;
constexpr float kMelodyFloor = -3.0f;
constexpr float kFightLoopSeconds = 45.0f;
constexpr int kMelodyChannel = 0;

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

bool MusicReport::load(const std::string& folder, const std::string& cueFile, const std::string& wholeFile) {
    title = cueFile;
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile((folder + "/" + cueFile).c_str()) != tinyxml2::XML_SUCCESS || !doc.FirstChildElement("music")) {
        fprintf(stderr, "soundcheck: cannot read cues from %s/%s\n", folder.c_str(), cueFile.c_str());
        return false;
    }
    tinyxml2::XMLElement* root = doc.FirstChildElement("music");
    unsigned defaultVolume = root->UnsignedAttribute("volume", 480);
    // The game keeps one volume per module: the last cue naming it decides.
    std::map<std::string, unsigned> volumes;
    for (auto* e = root->FirstChildElement("cue"); e; e = e->NextSiblingElement())
        volumes[e->Attribute("file") ? e->Attribute("file") : ""] = e->UnsignedAttribute("volume", defaultVolume);
    // A second pass is needed because an early cue must use the volume set by a later cue for the
    // same file. A cue without a save name is not rendered, yet its volume still counted above.
    for (auto* e = root->FirstChildElement("cue"); e; e = e->NextSiblingElement()) {
        const char* file = e->Attribute("file");
        const char* name = e->Attribute("save");
        if (!file || !name) continue;
        MusicCue cue;
        cue.readOrders(e->Attribute("music"));
        if (!addPiece(name, folder + "/" + file, cue.startOrder, cue.endOrder, cue.loopOrder, volumes[file]))
            return false;
    }
    // With all orders at 0 the whole file plays from its start until the song ends, and it counts
    // as not looping.
    return wholeFile.empty() || addPiece(wholeFile, folder + "/" + wholeFile, 0, 0, 0, defaultVolume);
}

bool MusicReport::addPiece(const std::string& name, const std::string& path, int start, int end, int loop,
                           unsigned volume) {
    ModuleRender module(readFile(path));
    if (!module.valid()) {
        fprintf(stderr, "soundcheck: %s is not an Impulse Tracker module\n", path.c_str());
        return false;
    }
    // A looping cue is heard for its loop; a piece that ends, from its start.
    int from = end > 0 ? (loop > 0 ? loop : start) : start;
    Row row;
    row.name = name;
    std::vector<float> tune = module.render(from, end, volume, ModuleRender::Part::Only, kMelodyChannel);
    std::vector<float> rest = module.render(from, end, volume, ModuleRender::Part::Without, kMelodyChannel);
    // Subtracting decibels gives a ratio: a tune with four times the energy of the rest reads
    // about +6. The energies are plain sums, so both renders have to cover the same section at the
    // same volume.
    row.melodyDb = toDb(Loudness::upperEnergy(tune, 2)) - toDb(Loudness::upperEnergy(rest, 2));
    // The mixer adds the channels: the whole is the tune plus the rest.
    rest.resize(std::min(rest.size(), tune.size()));
    // After the resize, rest is no longer than tune, so the index fits both.
    for (size_t i = 0; i < rest.size(); ++i) rest[i] += tune[i];
    row.level = Loudness::measure(rest, 2);
    row.loopSeconds = end > 0 ? row.level.seconds : 0.0f;
    rows.push_back(row);
    return true;
}

float MusicReport::medianDb() const {
    std::vector<float> levels;
    for (const Row& r : rows) levels.push_back(r.level.rmsDb);
    return medianOf(levels);
}

void MusicReport::print(FILE* out) const {
    fprintf(out, "%s (median %.1f dBFS)\n", title.c_str(), double(medianDb()));
    fprintf(out, "  %-16s %7s %7s %7s %7s %6s %6s %6s\n", "piece", "RMS", "vs med", "peak", "melody", "<150", ">4k",
            "loop s");
    float median = medianDb();
    for (const Row& r : rows)
        fprintf(out, "  %-16s %7.1f %+7.1f %7.1f %+7.1f %5.0f%% %5.1f%% %6.1f\n", r.name.c_str(), double(r.level.rmsDb),
                double(r.level.rmsDb - median), double(r.level.peakDb), double(r.melodyDb),
                double(r.level.lowShare * 100.0f), double(r.level.highShare * 100.0f), double(r.loopSeconds));
}

// The four tests are independent, so one piece can add several misses.
int MusicReport::check(FILE* out) const {
    int missed = 0;
    float median = medianDb();
    for (const Row& r : rows) {
        const char* n = r.name.c_str();
        // With a median of -18 dB, a piece at -16.4 is 1.6 dB away and misses; the distance counts
        // in both directions.
        if (std::fabs(r.level.rmsDb - median) > kLevelTolerance) {
            fprintf(out, "%s: %s sits %+.1f dB from the median\n", title.c_str(), n, double(r.level.rmsDb - median));
            ++missed;
        }
        if (r.melodyDb < kMelodyFloor) {
            fprintf(out, "%s: %s melody %.1f dB under the rest\n", title.c_str(), n, double(r.melodyDb));
            ++missed;
        }
        // rfind at position 0 tests for a prefix: "fight2" matches, "bossfight" does not. A fight
        // piece that does not loop has 0 seconds here and is also a miss.
        if (r.name.rfind("fight", 0) == 0 && r.loopSeconds < kFightLoopSeconds) {
            fprintf(out, "%s: %s repeats after %.1f s\n", title.c_str(), n, double(r.loopSeconds));
            ++missed;
        }
        // -0.1 dB is an amplitude of about 0.989. The peak comes from the float sum of the two
        // renders, so it can even read above 0 dB.
        if (r.level.peakDb > -0.1f) {
            fprintf(out, "%s: %s reaches full scale\n", title.c_str(), n);
            ++missed;
        }
    }
    return missed;
}
