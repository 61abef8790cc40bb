/*
 * Records the game's music and effects into two raw files and compares their levels. run points
 * SDL at the disk driver, opens both players, plays the cue and the strikes in real time (about
 * 7.3 s of delays), then uses tick counts to find the same moments in both files. print and check
 * only read the figures it stores, so they mean something only after run has returned true.
 */
#include "MixReport.h"
#include "Loudness.h"
#include "audio/MusicCue.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundSystem.h"
#include "core/Files.h"
#include "core/Game.h"
#include "core/Log.h"
#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

constexpr int kStrikes = 9;
constexpr uint32_t kStrikeGapMs = 700;
constexpr uint32_t kLeadInMs = 1000;
constexpr float kMinAbove = 3.0f;
constexpr float kMaxAbove = 12.0f;

// A file that cannot be opened gives an empty result, which run reports as failure. The casts to
// uint8_t stop a negative char from spreading its sign into the other byte.
std::vector<float> readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<float> out(bytes.size() / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = float(int16_t(uint16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8))) / 32768.0f;
    return out;
}

// Both ends are clamped: of 100 values, 90 to 200 gives the last ten and 150 to 200 gives none.
std::vector<float> slice(const std::vector<float>& v, size_t from, size_t to) {
    from = std::min(from, v.size());
    to = std::min(std::max(to, from), v.size());
    return std::vector<float>(v.begin() + long(from), v.begin() + long(to));
}

}  // namespace

bool MixReport::run(const std::string& folder, const char* cue, const char* strikePattern, float strikeVolume) {
    cueName = cue;
    std::string scratch = (std::filesystem::temp_directory_path() / ("soundcheck_mix_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(scratch);
    std::string musicFile = scratch + "/music.raw", effectFile = scratch + "/effects.raw";
    setBasePath(folder + "/");
    setMessageBoxesEnabled(false);
    // The driver is chosen when SDL audio starts, so this has to precede both get calls. The final
    // 1 replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    Game game{"soundcheck"};
    // Each device writes the file named when it opens.
    setenv("SDL_DISKAUDIOFILE", musicFile.c_str(), 1);
    MusicPlayer& music = MusicPlayer::get();
    music.loadCues("data/music.xml");
    uint32_t musicStart = SDL_GetTicks();
    setenv("SDL_DISKAUDIOFILE", effectFile.c_str(), 1);
    SoundSystem& sound = SoundSystem::get();
    uint32_t effectStart = SDL_GetTicks();
    if (!music.device || sound.disabled) return false;
    // Straight to the part that loops: the strikes land on the piece proper, not its intro.
    const MusicCue* found = music.findCue(cue);
    if (!found) return false;
    // The start order is changed on a copy, which leaves the player's own cue as it was. A
    // loopOrder of 0 keeps the normal start.
    MusicCue body = *found;
    if (body.loopOrder) body.startOrder = body.loopOrder;
    music.playCue(&body);
    SDL_Delay(kLeadInMs);
    std::vector<uint32_t> strikes;
    char name[64];
    for (int i = 0; i < kStrikes; ++i) {
        // Cycles through variants 1, 2 and 3, so nine strikes play each one three times.
        snprintf(name, sizeof name, strikePattern, i % 3 + 1);
        strikes.push_back(SDL_GetTicks() - effectStart);
        sound.playSound(name, strikeVolume, 0.0f, 0);
        SDL_Delay(kStrikeGapMs);
    }
    std::vector<float> m = readRaw(musicFile), e = readRaw(effectFile);
    music.stopAll();
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    if (m.empty() || e.empty()) return false;
    // Turns milliseconds into an index of interleaved stereo values. Doubling last keeps it even,
    // on a left sample: 5 ms gives 220 frames and index 440, where doubling first would give 441.
    auto frame = [](uint32_t ms) { return size_t(ms) * 44100 / 1000 * 2; };
    // The music under the strikes: the same stretch of time in the music device's file.
    uint32_t shift = effectStart - musicStart;
    musicDb = Loudness::measure(slice(m, frame(strikes.front() + shift), frame(strikes.back() + shift + kStrikeGapMs)), 2).rmsDb;
    std::vector<float> levels;
    for (uint32_t t : strikes) {
        std::vector<float> part = slice(e, frame(t), frame(t + kStrikeGapMs));
        if (!part.empty()) levels.push_back(Loudness::measure(part, 2).loudestDb);
    }
    if (levels.empty()) return false;
    std::sort(levels.begin(), levels.end());
    // The middle of nine is index 4. Strikes past the end of the recording were skipped above, and
    // an even count takes the upper of the two middle levels.
    strikeDb = levels[levels.size() / 2];
    strikeOverMusic = strikeDb - musicDb;
    return true;
}

void MixReport::print(FILE* out) const {
    fprintf(out, "in-game mix (SDL disk driver): %s music %.1f dBFS RMS, strike loudest 50 ms %.1f dBFS: %+.1f dB over the music\n",
            cueName.c_str(), double(musicDb), double(strikeDb), double(strikeOverMusic));
}

int MixReport::check(FILE* out) const {
    // Both limits are inclusive: exactly 3 dB or 12 dB passes.
    if (strikeOverMusic >= kMinAbove && strikeOverMusic <= kMaxAbove) return 0;
    fprintf(out, "mix: a strike stands %+.1f dB over %s (wanted %+.0f to %+.0f)\n", double(strikeOverMusic),
            cueName.c_str(), double(kMinAbove), double(kMaxAbove));
    return 1;
}
