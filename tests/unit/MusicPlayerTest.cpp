/*
 * Drives MusicPlayer's audio callback by hand and checks which module and order it plays. Each
 * test writes a small cue file over two generated modules, starts a cue, renders a known number of
 * buffers and reads the playback slots: slot 0 holds the main music, slot 1 an overlay. SDL's own
 * audio thread is kept from rendering the player, so time passes only when a test calls render.
 * The tests that touch a module while the device may be running take the device lock first.
 */
#include "audio/AudioDeviceLock.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundSystem.h"
#include "core/Game.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "support/AudioFixture.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// At 44,100 frames a second a callback is about 11.6 ms, so an order of 0.48 s lasts about 41
// callbacks. The render counts below rest on this: 60 calls (0.70 s) end in the second order and
// 100 calls (1.16 s) in the third.
constexpr int kBufferBytes = 2048;  // one callback of 512 stereo 16-bit frames

// A player of its own, served while the test drives its callback, over a data folder with
// two modules: "four" has orders 0-3, "two" orders 0-1; each order lasts 4 rows (0.48 s).
class MusicTest : public testing::Test {
protected:
    // The callback is driven by hand: the silent driver is enough, chosen before the player
    // below starts audio, unless the run chose another.
    struct SilentDriver {
        SilentDriver() {
            setMessageBoxesEnabled(false);
            // The final 0 leaves a value that is already set as it is.
            setenv("SDL_AUDIODRIVER", "dummy", 0);
        }
    };

    // The body runs once the player exists, yet before a test loads a cue file that names these
    // modules.
    MusicTest() {
        folder.writeModule("data/four.it", 4, 4);
        folder.writeModule("data/two.it", 2, 4);
    }
    void SetUp() override {
        // The dummy driver has a single device: the effects mixer must not hold it.
        SoundSystem::get().shutdown();
        // Playing a cue sets the device going; SDL's own thread renders silence for a
        // player it does not serve and leaves the slots the test reads alone.
        ModMusicPlayer::serve(nullptr);
    }

    void loadCues(const std::string& cues, const char* attributes = "") {
        // The attributes follow "<music" directly, so they must begin with a space. The path is
        // the same each time, and the player skips a file it has already loaded, so a second call
        // in one test would change nothing.
        folder.writeText("data/cues.xml", std::string("<music") + attributes + ">" + cues + "</music>");
        player.loadCues("data/cues.xml");
    }
    // Drives the callback by hand with the device locked, as SDL's thread does; the
    // player is served only meanwhile.
    std::vector<uint8_t> render(int calls) {
        // The lock is let go when the function returns, after the player is no longer served, so
        // SDL's thread finds no moment to render it.
        AudioDeviceLock hold(player.device);
        ModMusicPlayer::serve(&player);
        // Filled with a value other than 0, so a callback that writes nothing can't pass for one
        // that writes silence. Each call writes over the same buffer, and the caller gets the last
        // one.
        std::vector<uint8_t> buffer(kBufferBytes, 0xAB);
        for (int i = 0; i < calls; ++i) ModMusicPlayer::audioCallback(&player, buffer.data(), kBufferBytes);
        ModMusicPlayer::serve(nullptr);
        return buffer;
    }
    // The order libmodplug reports for the slot's module, or -1 when the slot is empty. After a
    // seek it changes with the next rendered buffer, which is why tests render once before they
    // look.
    int moduleOrder(int slot = 0) const {
        MusicModule* m = player.slots[slot].module;
        return m && m->module ? ModPlug_GetCurrentOrder(m->module) : -1;
    }
    const MusicCue* cue(const char* name) { return player.findCue(name); }

    // The order of these members matters: the driver must be chosen before the player opens its
    // device, and the player, declared last, is destroyed while the folder and the game still
    // exist.
    SilentDriver silentDriver;
    AudioFixtureFolder folder;
    Game game{"music test"};
    MusicPlayer player;
};

bool silent(const std::vector<uint8_t>& buffer) {
    return std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0; });
}

TEST(MusicCueTest, OrderTextGivesStartEndAndLoop) {
    struct Case {
        const char* text;
        uint16_t start, end, loop;
    };
    // A space ends a number, so two in a row leave the middle one at 0: "4  9" gives start 4, end
    // 0, loop 9, and a leading space leaves the start at 0. Other characters are passed over, as
    // in "x7 y", and a fourth number is ignored.
    const Case cases[] = {
        {"4 9 5", 4, 9, 5}, {"4  9", 4, 0, 9},       {"12", 12, 0, 0},
        {"1 2 3 4", 1, 2, 3}, {"x7 y", 7, 0, 0},     {" 3", 0, 3, 0},
        {"1              9", 1, 0, 0},  // the 9 lies past the 16 characters read
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        MusicCue cue;
        cue.readOrders(c.text);
        EXPECT_EQ(cue.startOrder, c.start) << '"' << c.text << '"';
        EXPECT_EQ(cue.endOrder, c.end) << '"' << c.text << '"';
        EXPECT_EQ(cue.loopOrder, c.loop) << '"' << c.text << '"';
    }
}

TEST_F(MusicTest, CueFileGivesCuesAndModuleVolumes) {
    testing::internal::CaptureStdout();
    // Three of the five elements become cues: <intro> is not one, <song> counts like <cue>, and
    // "lost" is refused because its module can't be read.
    loadCues("<intro/>"
             "<cue save='fields' env='grassland' file='data/four.it' music='0 1 0' volume='300'/>"
             "<cue save='lost' file='data/missing.it' music='0 1 0'/>"
             "<song save='boss' persistant='2' file='data/four.it' music='2 3'/>"
             "<cue save='fight1' file='data/two.it' music='1 1 1'/>",
             " volume='200'");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "File cannot be read: data/missing.it\n");
    ASSERT_EQ(player.cueCount(), 3);
    EXPECT_EQ(player.cueName(0), nameHash("fields"));
    EXPECT_EQ(player.cueName(1), nameHash("boss"));
    // An index past the last cue gives 0 and not an error.
    EXPECT_EQ(player.cueName(3), 0);
    const MusicCue* fields = cue("fields");
    EXPECT_EQ(fields->environment, nameHash("grassland"));
    EXPECT_EQ(fields->persistent, 0);
    // Any value such as 2 is stored as plain 1.
    EXPECT_EQ(cue("boss")->persistent, 1);
    EXPECT_EQ(cue("boss")->startOrder, 2);
    EXPECT_EQ(cue("boss")->endOrder, 3);
    EXPECT_EQ(cue("boss")->environment, 0);
    ASSERT_EQ(player.modules.size(), 2u) << "one module per file";
    // "fields" asks for 300, but "boss" uses the same module, has no volume of its own and so
    // takes the file's 200.
    EXPECT_EQ(player.modules[0]->volume, 200u) << "the last cue of a module sets its volume";
    EXPECT_EQ(player.modules[1]->volume, 200u);
    EXPECT_TRUE(player.hasCue("fight1"));
    EXPECT_FALSE(player.hasCue("lost"));
}

TEST_F(MusicTest, LoadingTheSameCueFileTwiceDoesNothing) {
    loadCues("<cue save='a' file='data/four.it' music='0 3 0'/>");
    ASSERT_TRUE(player.playCue(cue("a")));
    render(30);
    // After 30 callbacks the count is well above 0, so a restart of the music would show as a
    // different number.
    uint32_t rendered = player.slots[0].bytesRendered;
    player.loadCues("data/cues.xml");
    EXPECT_NE(player.slots[0].module, nullptr) << "the music was not stopped";
    EXPECT_EQ(player.slots[0].bytesRendered, rendered);
    EXPECT_EQ(player.cueCount(), 1);
    folder.writeText("data/other.xml", "<music><cue save='b' file='data/two.it' music='0'/></music>");
    player.loadCues("data/other.xml");
    EXPECT_EQ(player.slots[0].module, nullptr) << "another file replaces the music";
    // The count is still 1 because "b" has taken the place of "a", not joined it.
    EXPECT_EQ(player.cueCount(), 1);
    EXPECT_TRUE(player.hasCue("b"));
}

TEST_F(MusicTest, CallbackJumpsBackToTheLoopOrderOncePastTheEnd) {
    loadCues("<cue save='loop' file='data/four.it' music='1 2 1'/>"
             "<cue save='on' file='data/four.it' music='1 0 0'/>");
    ASSERT_TRUE(player.playCue(cue("loop")));
    std::set<int> seen;
    int jumps = 0;
    int previous = moduleOrder();
    // 300 callbacks are about 3.5 s and orders 1 and 2 together last 0.96 s, which leaves room for
    // three jumps; asking for two allows for rounding to whole buffers.
    for (int call = 0; call < 300; ++call) {
        render(1);
        int order = moduleOrder();
        seen.insert(order);
        if (order < previous) {
            ++jumps;
            EXPECT_EQ(order, 1) << "back to the loop order";
            // The count starts again at the jump, so at most the buffer just rendered is in it.
            EXPECT_LE(player.slots[0].bytesRendered, uint32_t(kBufferBytes));
        }
        previous = order;
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2})) << "order 3 is never heard";
    EXPECT_GE(jumps, 2);

    ASSERT_TRUE(player.playCue(cue("on")));
    int highest = 0;
    // Order 3 is at most two orders away, 0.96 s, and 120 callbacks last about 1.39 s.
    for (int call = 0; call < 120; ++call) {
        render(1);
        highest = std::max(highest, moduleOrder());
    }
    EXPECT_GE(highest, 3) << "end order 0 plays on without jumping";
}

TEST_F(MusicTest, CueInsideThePlayingSectionDoesNotSeek) {
    loadCues("<cue save='a' file='data/four.it' music='0 3 0'/>"
             "<cue save='inside' file='data/four.it' music='1 3 1'/>"
             "<cue save='outside' file='data/four.it' music='3 3 3'/>"
             "<cue save='elsewhere' file='data/two.it' music='0 1 0'/>");
    ASSERT_TRUE(player.playCue(cue("a")));
    render(60);
    // The next two cues depend on this order: 1 lies inside the section 1-3, but outside 3-3.
    ASSERT_EQ(moduleOrder(), 1);
    uint32_t rendered = player.slots[0].bytesRendered;
    ASSERT_TRUE(player.playCue(cue("inside")));
    // The count is untouched, so the music ran on, while the slot already holds the new cue with
    // its start, end and loop.
    EXPECT_EQ(player.slots[0].bytesRendered, rendered);
    EXPECT_EQ(moduleOrder(), 1);
    EXPECT_EQ(player.slots[0].cue.startOrder, 1);
    EXPECT_EQ(player.currentCueIndex(), 1);

    ASSERT_TRUE(player.playCue(cue("outside")));
    // A seek sets the count back to 0 at once, though the module itself still reports its old
    // order.
    EXPECT_EQ(player.slots[0].bytesRendered, 0u);
    render(1);
    EXPECT_EQ(moduleOrder(), 3) << "libmodplug moves on its next read";
    ASSERT_TRUE(player.playCue(cue("elsewhere")));
    EXPECT_EQ(player.slots[0].module->id, nameHash("data/two.it"));
    EXPECT_EQ(player.currentCueIndex(), 3);
}

TEST_F(MusicTest, PersistentMainCueRefusesOverlays) {
    loadCues("<cue save='boss' persistant='1' file='data/four.it' music='0 1 0'/>"
             "<cue save='area' file='data/four.it' music='0 1 0'/>"
             "<cue save='fight1' file='data/four.it' music='2 3 2'/>");
    ASSERT_TRUE(player.playCue(cue("boss")));
    // While a persistent cue is the main music an overlay is refused and slot 1 stays empty.
    // Another main cue may still replace it, as "area" does next.
    EXPECT_FALSE(player.playOverlay(cue("fight1")));
    EXPECT_EQ(player.slots[1].module, nullptr);

    ASSERT_TRUE(player.playCue(cue("area")));
    render(20);
    // Twenty callbacks are about 0.23 s, so the main music is still in order 0, clearly apart from
    // the overlay's orders 2 and 3.
    uint16_t mainOrder = player.slots[0].currentOrder;
    ASSERT_TRUE(player.playOverlay(cue("fight1")));
    render(1);
    EXPECT_EQ(moduleOrder(1), 2);
    render(60);
    EXPECT_GE(moduleOrder(1), 2) << "the overlay is what renders";
    player.stopOverlay();
    EXPECT_EQ(player.slots[1].module, nullptr);
    render(1);
    // Both cues name the same file, and the player keeps one module per file, so the main order
    // has to be restored once the overlay has moved on.
    EXPECT_EQ(moduleOrder(), mainOrder) << "the main music goes on where it was";
}

TEST_F(MusicTest, PauseForResumesAtTheRememberedOrder) {
    loadCues("<cue save='a' file='data/four.it' music='0 3 0'/>");
    ASSERT_TRUE(player.playCue(cue("a")));
    render(100);
    ASSERT_EQ(moduleOrder(), 2);
    // The device is set going first, so that the paused state seen below comes from pauseFor.
    SDL_PauseAudioDevice(player.device, 0);
    player.pauseFor(2.0f);
    EXPECT_EQ(player.resumeOrder, 2);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(player.device), SDL_AUDIO_PAUSED);
    {
        SDL_LockAudioDevice(player.device);
        // Moves the module away from order 2, so that finding it there later proves that resuming
        // seeks to the remembered order. The lock keeps the audio thread out of libmodplug
        // meanwhile.
        ModPlug_SeekOrder(player.slots[0].module->module, 0);
        SDL_UnlockAudioDevice(player.device);
    }
    player.update(1.0f);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(player.device), SDL_AUDIO_PAUSED);
    // The two steps add up to exactly the 2 seconds asked for, and that is enough to resume.
    player.update(1.0f);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(player.device), SDL_AUDIO_PLAYING);
    EXPECT_EQ(player.playing, 1);
    SDL_LockAudioDevice(player.device);
    EXPECT_EQ(ModPlug_GetCurrentOrder(player.slots[0].module->module), 2);
    SDL_UnlockAudioDevice(player.device);
}

TEST_F(MusicTest, DigitNamesPlayOrdersOfTheModuleNowPlaying) {
    loadCues("<cue save='a' file='data/four.it' music='0 1 0'/>");
    testing::internal::CaptureStdout();
    // Orders given as digits need a module in the main slot to apply to; with none playing the
    // call reports it and leaves the slot empty.
    player.play("2 3");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't play music cue - missing mod.\n");
    EXPECT_EQ(player.slots[0].module, nullptr);

    player.play("a");
    player.play("2 3");
    ASSERT_NE(player.slots[0].module, nullptr);
    EXPECT_EQ(player.slots[0].module->id, nameHash("data/four.it"));
    // The digits make a new cue on the module that "a" started: start 2, end 3.
    EXPECT_EQ(player.slots[0].cue.startOrder, 2);
    EXPECT_EQ(player.slots[0].cue.endOrder, 3);
    render(1);
    EXPECT_EQ(moduleOrder(), 2);
}

TEST_F(MusicTest, EnvironmentPicksTheFirstCueWhoseFlagIsSet) {
    // The first cue has no save name, so no flag can select it, though its environment is
    // "forest". It still takes index 0, which makes "woods" index 2.
    loadCues("<cue file='data/four.it' env='forest' music='3 3 3'/>"
             "<cue save='fields' env='grassland' file='data/four.it' music='0 0 0'/>"
             "<cue save='woods' env='forest' file='data/four.it' music='1 1 1'/>"
             "<cue save='anywhere' file='data/four.it' music='2 2 2'/>");
    std::set<uint16_t> flags;
    // The flags are captured by reference, so assigning them in the loop below changes the answers
    // without setting the query again.
    player.setFlagQuery([&](uint16_t key) { return flags.count(key) > 0; });
    struct Case {
        std::set<uint16_t> flags;
        const char* environment;
        int cueIndex;  // -1: nothing plays
    };
    // The flag and the environment must both fit: "woods" is set in the third case but belongs to
    // "forest", so nothing plays. "anywhere" names no environment and fits "grassland" too. With
    // two flags set in the last case, the earlier cue wins.
    const Case cases[] = {
        {{}, "forest", -1},
        {{nameHash("woods")}, "forest", 2},
        {{nameHash("woods")}, "grassland", -1},
        {{nameHash("woods"), nameHash("anywhere")}, "grassland", 3},
        {{nameHash("fields"), nameHash("woods")}, "", 1},
    };
    for (const Case& c : cases) {
        // Music left from the case before would look like a choice in the cases that expect none.
        player.stopAll();
        flags = c.flags;
        player.playForEnvironment(nameHash(c.environment));
        if (c.cueIndex < 0)
            EXPECT_EQ(player.slots[0].module, nullptr) << c.environment;
        else
            EXPECT_EQ(player.slots[0].cue.name, player.cueName(c.cueIndex)) << c.environment;
    }
}

TEST_F(MusicTest, BadFilesAndCuesReportAndStaySilent) {
    folder.writeBytes("data/garbage.it", std::vector<uint8_t>(300, 0x5A));
    folder.writeBytes("data/empty.it", {});
    struct Case {
        std::string file;  // a cue file's text, or empty for a missing file
        std::string cueName;
        std::string message;
    };
    // Orders 9 to 12 lie past the module's 0-3, and "3 1 0" ends before it starts; both load, and
    // fail when played.
    const Case cases[] = {
        {"", "", "Couldn't load music cues from data/cues.xml\n"},
        {"<music><cue save='a'", "", "Couldn't load music cues from data/cues.xml\n"},
        {"<songs/>", "", "Couldn't find valid cue  s in file data/cues.xml\n"},
        {"<music><cue save='a' file='data/empty.it'/></music>", "",
         "Mod read error cannot be read: data/empty.it: empty file\n"},
        {"<music><cue save='a' file='data/garbage.it' music='0 1 0'/></music>", "a",
         "Couldn't decode music module data/garbage.it\n"},
        {"<music><cue save='a' file='data/four.it' music='9 12 9'/></music>", "a",
         "Can't play music cue"},
        {"<music><cue save='a' file='data/four.it' music='3 1 0'/></music>", "a",
         "Can't play music cue"},
        {"<music><cue save='a' file='data/four.it'/></music>", "nothing",
         "Can't find cue nothing\n"},
    };
    int round = 0;
    for (const Case& c : cases) {
        // A new path each round: the same one twice would not be read again.
        std::string path = "data/cues" + std::to_string(round++) + ".xml";
        std::string expected = c.message;
        size_t at = expected.find("data/cues.xml");
        // Puts this round's path in place of the 13 characters of "data/cues.xml". Messages that
        // name a module file don't contain it and stay as they are.
        if (at != std::string::npos) expected.replace(at, 13, path);
        // With no text the file is not written, and the loader meets a missing path.
        if (!c.file.empty()) folder.writeText(path, c.file);
        testing::internal::CaptureStdout();
        player.loadCues(path.c_str());
        if (!c.cueName.empty()) player.play(c.cueName.c_str());
        std::string out = testing::internal::GetCapturedStdout();
        // The message is looked for within the output, since the expected text may be just its
        // beginning.
        EXPECT_NE(out.find(expected), std::string::npos) << "got: " << out;
        // A failed cue must still leave the callback writing zeros; the buffer starts out as 0xAB,
        // so untouched memory would fail here.
        EXPECT_TRUE(silent(render(20))) << c.file;
    }
}

}  // namespace
