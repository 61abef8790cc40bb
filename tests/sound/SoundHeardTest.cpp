// The real game on a sound server, as on a player's desktop: effects and music open devices
// of their own, and a recording of the sink they play into holds both the map's music and
// the fire the player lights.
#include "audio/MusicCueFile.h"
#include "core/NameHash.h"
#include "support/GameRun.h"
#include "support/SinkRecording.h"
#include "support/SoundMatch.h"
#include "support/TempFiles.h"
#include <SDL.h>
#include <cstdlib>
#include <initializer_list>
#include <gtest/gtest.h>
#include <libmodplug/modplug.h>
#include <optional>

namespace {
constexpr const char* kMap = "north2";
constexpr const char* kFireSound = "sfx/fire.wav";
constexpr size_t kRate = SinkRecording::kRate;

std::string binPath(const std::string& name) { return std::string(ORVATH_BIN_DIR) + "/" + name; }

// The music cue named by the map's own "music" property.
std::string mapMusic(const std::string& map) {
    const std::string tmx = readFile(binPath("maps/" + map + ".tmx"));
    const std::string key = "name=\"music\" value=\"";
    size_t at = tmx.find(key);
    if (at == std::string::npos) return {};
    at += key.size();
    return tmx.substr(at, tmx.find('"', at) - at);
}

// Seconds [from, from + length) of a cue as the game's music player renders it: the cue's
// module from its start order, at the volume of the module's last cue in the file.
std::vector<float> renderCue(const std::string& name, double from, double length) {
    const std::string text = readFile(binPath("data/music.xml"));
    MusicCueFile cues;
    if (!cues.parse(text.c_str(), text.size(), "data/music.xml")) return {};
    for (const MusicCueFile::Entry& entry : cues.entries) {
        if (entry.cue.name != nameHash(name.c_str())) continue;
        uint32_t volume = entry.volume;
        for (const MusicCueFile::Entry& other : cues.entries)
            if (other.file == entry.file) volume = other.volume;
        std::string data = readFile(binPath(entry.file));
        ModPlugFile* module = ModPlug_Load(data.data(), int(data.size()));
        if (!module) return {};
        ModPlug_SetMasterVolume(module, volume);
        ModPlug_SeekOrder(module, entry.cue.startOrder);
        std::vector<int16_t> stereo(size_t((from + length) * kRate) * 2);
        int bytes = ModPlug_Read(module, stereo.data(), int(stereo.size() * 2));
        ModPlug_Unload(module);
        stereo.resize(size_t(std::max(bytes, 0)) / 2);
        std::vector<float> mono = monoOf(stereo);
        size_t first = std::min(mono.size(), size_t(from * kRate));
        return std::vector<float>(mono.begin() + long(first), mono.end());
    }
    return {};
}

std::vector<float> effect(const std::string& name) {
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(binPath(name).c_str(), &spec, &bytes, &length)) return {};
    std::vector<float> samples;
    if (spec.format == AUDIO_S16LSB && spec.channels == 1 && spec.freq == int(kRate)) {
        const int16_t* s = reinterpret_cast<const int16_t*>(bytes);
        samples.assign(s, s + length / 2);
    }
    SDL_FreeWAV(bytes);
    return samples;
}

std::vector<float> slice(const std::vector<float>& v, size_t from, size_t count) {
    from = std::min(from, v.size());
    return std::vector<float>(v.begin() + long(from), v.begin() + long(std::min(v.size(), from + count)));
}

// The best match of any of a known sound's parts (kPart long, starting at these seconds),
// and where in the recording the whole sound began. A short part is heard whole between
// two hiccups of a busy machine's sound.
const size_t kPart = size_t(0.3 * double(kRate));
SoundMatch findAnyPart(const std::vector<float>& heard, const std::vector<float>& sound,
                       std::initializer_list<double> starts) {
    SoundMatch best;
    for (double start : starts) {
        size_t from = size_t(start * double(kRate));
        SoundMatch m = findSound(heard, slice(sound, from, kPart));
        if (m.likeness > best.likeness) best = {m.offset >= from ? m.offset - from : 0, m.likeness};
    }
    return best;
}

// One variable set (or, given nothing, removed) for the programs this test starts.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* old = getenv(name)) before = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (before)
            setenv(name, before->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> before;
};
}  // namespace

TEST(SoundHeard, TheMapsMusicAndTheFireThePlayerLightsAreBothInTheRecording) {
    SinkRecording sink;
    std::string why;
    if (!sink.open(why)) GTEST_SKIP() << why;
    const std::string cue = mapMusic(kMap);
    ASSERT_FALSE(cue.empty()) << kMap << " names no music";
    const std::vector<float> music = renderCue(cue, 0.0, 3.0);
    const std::vector<float> fire = effect(kFireSound);
    ASSERT_EQ(music.size(), 3 * kRate) << "cue " << cue;
    ASSERT_GT(fire.size(), kRate / 2) << kFireSound;

    // Lighting the fire pauses the music for a moment and plays the fire's sound.
    const std::string walk = tempPath("sound-heard.walk");
    ASSERT_TRUE(writeTextFile(walk, "goto fire\npress Space\nwait 200\n"));
    {
        // The game plays into the test's sink, on the driver SDL picks on a desktop.
        ScopedVariable into("PULSE_SINK", sink.sink());
        ScopedVariable driver("SDL_AUDIODRIVER", std::nullopt);
        ASSERT_TRUE(sink.start());
        // Paced frames, as a player sees them: the walk keeps time with the sound.
        std::string log;
        ASSERT_EQ(0, runGame({"--map", kMap, "--walk", walk, "--save-dir", saveDir("sound-heard")}, &log)) << log;
    }
    const std::vector<float> heard = monoOf(sink.stop());
    ASSERT_GT(heard.size(), 4 * kRate) << "the recording is too short";

    SoundMatch song = findAnyPart(heard, music, {0.5, 1.0, 1.5, 2.0, 2.5});
    EXPECT_GT(song.likeness, 0.9) << "the music of cue " << cue << " is not in the recording";
    EXPECT_GT(rmsOf(heard, song.offset, kPart), 300.0) << "the music is barely audible";

    // The fire's first crackles: the message it brings soon types over it.
    SoundMatch lit = findAnyPart(heard, fire, {0.0, 0.1, 0.2});
    EXPECT_GT(lit.likeness, 0.85) << "the fire's sound is not in the recording";
    EXPECT_GT(rmsOf(heard, lit.offset, kPart), 300.0) << "the fire is barely audible";
    EXPECT_GT(lit.offset, song.offset) << "the fire was lit after the music had begun";
    // The checks tell one sound from the other: nothing in the music and the footsteps
    // before the fire comes near to passing for it.
    SoundMatch mistaken = findAnyPart(slice(heard, 0, lit.offset), fire, {0.0, 0.1, 0.2});
    EXPECT_GT(lit.likeness, mistaken.likeness + 0.3)
        << "before the fire, at " << double(mistaken.offset) / kRate << " s, as alike: " << mistaken.likeness;
}
