/*
 * Measures the WAV files of a folder and judges the footstep and impact sounds among them. load
 * decodes each file to floats, passes them to Loudness::measure and appends a row; medianDb, print
 * and check only read those rows, so load has to come first. Rows are never cleared, so a second
 * load adds to the first. The variants of a sound are tied together by name alone, through the
 * text before the trailing number.
 */
#include "EffectReport.h"
#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace {

constexpr float kMaxLowShare = 0.5f;
constexpr float kBigStepSeconds = 0.35f;
const char* const kImpacts[] = {"step", "smstep", "bigstep", "thuda", "hit"};

// "step3" -> "step"; names without a trailing number have no set.
std::string setOf(const std::string& name) {
    // For "dead" the last non-digit is the final letter, so the result is empty. A name made only
    // of digits also gives an empty set, because npos + 1 wraps to 0.
    size_t end = name.find_last_not_of("0123456789");
    return end + 1 < name.size() ? name.substr(0, end + 1) : std::string();
}

// The whole set name has to match: "hit2" is an impact, "vox-ogrehit2" is not.
bool isImpact(const std::string& name) {
    std::string set = setOf(name);
    return std::any_of(std::begin(kImpacts), std::end(kImpacts), [&](const char* s) { return set == s; });
}

bool readWav(const std::string& path, std::vector<float>& samples, int& channels) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return false;
    // The loop below decodes just this one layout, and the other figures assume 44100 Hz, so other
    // formats are refused. The buffer is freed in both cases.
    bool ok = spec.format == AUDIO_S16LSB && spec.freq == 44100 && spec.channels > 0;
    if (ok) {
        channels = spec.channels;
        samples.resize(length / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(int16_t(uint16_t(data[2 * i] | data[2 * i + 1] << 8))) / 32768.0f;
    }
    SDL_FreeWAV(data);
    return ok;
}

}  // namespace

bool EffectReport::load(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".wav") files.push_back(entry.path());
    if (ec || files.empty()) {
        fprintf(stderr, "soundcheck: no effects in %s\n", folder.c_str());
        return false;
    }
    // Directory order is unspecified; sorting keeps the report's order stable. It compares text,
    // so "step10" comes before "step2".
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::vector<float> samples;
        int channels = 1;
        if (!readWav(path.string(), samples, channels)) {
            fprintf(stderr, "soundcheck: %s is not 16-bit 44100 Hz PCM\n", path.c_str());
            return false;
        }
        rows.push_back({path.stem().string(), Loudness::measure(samples, channels)});
    }
    return true;
}

float EffectReport::medianDb() const {
    std::vector<float> levels;
    for (const Row& r : rows) levels.push_back(r.level.rmsDb);
    return medianOf(levels);
}

void EffectReport::print(FILE* out) const {
    fprintf(out, "effects (median %.1f dBFS RMS)\n", double(medianDb()));
    fprintf(out, "  %-16s %6s %7s %7s %7s %6s %6s\n", "effect", "s", "RMS", "50ms", "peak", "<150", ">4k");
    for (const Row& r : rows)
        fprintf(out, "  %-16s %6.2f %7.1f %7.1f %7.1f %5.0f%% %5.0f%%\n", r.name.c_str(), double(r.level.seconds),
                double(r.level.rmsDb), double(r.level.loudestDb), double(r.level.peakDb),
                double(r.level.lowShare * 100.0f), double(r.level.highShare * 100.0f));
}

int EffectReport::check(FILE* out) const {
    int missed = 0;
    std::map<std::string, std::set<int>> lengths;
    std::map<std::string, int> variants;
    for (const Row& r : rows) {
        if (!isImpact(r.name)) continue;
        std::string set = setOf(r.name);
        // Lengths are compared in whole milliseconds: 0.2504 s and 0.2509 s both count as 250.
        lengths[set].insert(int(r.level.seconds * 1000.0f));
        ++variants[set];
        if (r.level.lowShare > kMaxLowShare) {
            fprintf(out, "effects: %s has %.0f%% of its energy below 150 Hz\n", r.name.c_str(),
                    double(r.level.lowShare * 100.0f));
            ++missed;
        }
        if (set == "bigstep" && r.level.seconds > kBigStepSeconds) {
            fprintf(out, "effects: %s lasts %.2f s\n", r.name.c_str(), double(r.level.seconds));
            ++missed;
        }
    }
    for (const auto& [set, count] : variants) {
        // Lengths of 250, 250 and 310 ms leave two distinct values for three variants, which is
        // one miss for the set however many of them coincide.
        if (int(lengths[set].size()) < count) {
            fprintf(out, "effects: the variants of %s share a length\n", set.c_str());
            ++missed;
        }
    }
    return missed;
}
