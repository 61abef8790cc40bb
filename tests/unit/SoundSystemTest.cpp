/*
 * Plays sounds through the one shared SoundSystem on a really opened mixer and checks return
 * values, channels, volume and panning, then checks how NamePool builds and picks file names. Time
 * comes from a fake clock that the tests move by hand, because a repeat of the same sound within
 * 60 ms is refused. The sound system outlives each test, so SetUp resets its rotation and disabled
 * state, and a test steps the clock before a play that must be heard. A result of 0 from playSound
 * means that nothing was played.
 */
#include "audio/MusicPlayer.h"
#include "audio/NamePool.h"
#include "audio/SoundSystem.h"
#include "core/Log.h"
#include "render/Camera.h"
#include "support/AudioFixture.h"
#include <gtest/gtest.h>

namespace {

// Not set back between tests: a clock that jumped back could land inside the 60 ms window of a
// play from an earlier test.
uint32_t fakeNow = 1000;
uint32_t fakeTicks() { return fakeNow; }

// The mixer really opens, on SDL's dummy driver unless the run chose another.
class SoundSystemTest : public testing::Test {
protected:
    void SetUp() override {
        setMessageBoxesEnabled(false);
        // The last argument 0 keeps a driver that is already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        folder.writeTone("sfx/tone.wav", 2.0f);
        // The dummy driver has one device: a music test before may still hold it.
        MusicPlayer::get().closeDevice();
        sound.open();
        sound.ticks = fakeTicks;
        sound.nextChannel = 0;
        sound.setDisabled(false);
        ASSERT_EQ(sound.disabled, 0) << "the mixer must open on the dummy driver";
        // Puts the first play of a test well past the last play of the one before.
        fakeNow += 1000;
    }
    // The sound system lives on after the fixture, so it gets the real clock back.
    void TearDown() override { sound.ticks = SDL_GetTicks; }

    AudioFixtureFolder folder;
    SoundSystem& sound = SoundSystem::get();
};

// The limit itself is allowed: 59 ms after the first play is refused, 60 ms is heard.
TEST_F(SoundSystemTest, SameSoundWithin60msPlaysOnce) {
    struct Case {
        uint32_t gap;
        bool secondHeard;
    };
    for (Case c : {Case{30, false}, Case{59, false}, Case{60, true}, Case{200, true}}) {
        // Separates the cases, so that only c.gap decides about the second play.
        fakeNow += 1000;
        EXPECT_GT(sound.playSound("sfx/tone.wav", 1.0f, 0.0f, 0), 0);
        fakeNow += c.gap;
        EXPECT_EQ(sound.playSound("sfx/tone.wav", 1.0f, 0.0f, 0) > 0, c.secondHeard) << c.gap << " ms";
    }
}

// Sixteen plays use channels 0 to 14 and then 0 again (15 % 15 = 0), which leaves the rotation at
// 1.
TEST_F(SoundSystemTest, ChannelsRotateThroughFifteenAndFlagUsesTheLast) {
    for (int play = 0; play < 16; ++play) {
        // Silences the earlier plays, so the channel found playing must be the one just chosen.
        Mix_HaltChannel(-1);
        fakeNow += 100;
        ASSERT_GT(sound.playSound("sfx/tone.wav", 1.0f, 0.0f, 0), 0);
        int expected = play % 15;
        for (int ch = 0; ch < SoundSystem::kChannels; ++ch)
            EXPECT_EQ(Mix_Playing(ch) != 0, ch == expected) << "play " << play << " channel " << ch;
    }
    EXPECT_EQ(sound.nextChannel, 1);
    Mix_HaltChannel(-1);
    fakeNow += 100;
    sound.playSound("sfx/tone.wav", 1.0f, 0.0f, SoundSystem::kReservedFlag);
    EXPECT_TRUE(Mix_Playing(15));
    EXPECT_FALSE(Mix_Playing(1));
    EXPECT_EQ(sound.nextChannel, 2) << "the rotation advances under the flag too";
}

// Volume scales to 128 and is clamped: 0.5 gives 64, 3.0 gives 128. The two sides add up to 255,
// and the right values fit (pan + 1) * 127 cut to a whole number: pan 0.5 gives 190 and leaves 65
// for the left.
TEST_F(SoundSystemTest, VolumeAndPanReachTheMixer) {
    struct Case {
        float volume, pan;
        uint8_t mixer, left, right;
    };
    const Case cases[] = {
        {0.5f, 0.0f, 64, 128, 127}, {1.0f, -1.0f, 128, 255, 0}, {1.0f, 1.0f, 128, 1, 254},
        {3.0f, -7.0f, 128, 255, 0}, {0.25f, 0.5f, 32, 65, 190},
    };
    for (const Case& c : cases) {
        fakeNow += 100;
        // Read before the play, which moves the rotation on. The -1 given to Mix_Volume below asks
        // for the volume without changing it.
        int channel = sound.nextChannel;
        EXPECT_EQ(sound.playSound("sfx/tone.wav", c.volume, c.pan, 0), c.mixer);
        EXPECT_EQ(Mix_Volume(channel, -1), c.mixer);
        SoundSystem::Panning p = SoundSystem::panning(c.pan);
        EXPECT_EQ(p.left, c.left) << c.pan;
        EXPECT_EQ(p.right, c.right) << c.pan;
    }
    fakeNow += 100;
    EXPECT_EQ(sound.playSound("sfx/tone.wav", 0.0f, 0.0f, 0), 0) << "zero volume is silent";
}

// With a focus the volume gains a factor of 1.3 and falls to 0.3 of itself at distance 20. Pan
// follows the x offset over 20: an offset of 4 gives 0.2. Without a focus the volume stays as
// given, but the pan still applies.
TEST_F(SoundSystemTest, PositionSetsVolumeAndPanFromTheCameraFocus) {
    Camera camera;
    // The active camera is global and this one is local, so the earlier one must be put back
    // before the test ends.
    Camera* previous = Camera::active();
    Camera::setActive(&camera);
    camera.focus = vec3(10.0f, 3.0f, 5.0f);
    struct Case {
        bool focus;
        vec3 offset;
        float volume, pan;
    };
    const Case cases[] = {
        {true, {20, 0, 0}, 0.3f * 1.3f, 1.0f},    {true, {-20, 5, 0}, 0.3f * 1.3f, -1.0f},
        {true, {0, 0, 0}, 1.3f, 0.0f},            {true, {0, 0, 40}, 0.3f * 1.3f, 0.0f},
        {true, {4, 0, 3}, 1.0f * 1.3f, 0.2f},     {false, {20, 0, 0}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        camera.hasFocus = c.focus;
        SoundSystem::Placement at = SoundSystem::placeAt(camera.focus + c.offset, 1.0f);
        EXPECT_NEAR(at.volume, c.volume, 1e-4f);
        EXPECT_NEAR(at.pan, c.pan, 1e-4f);
    }
    camera.hasFocus = 1;
    fakeNow += 100;
    // 0.3 * 1.3 * 128 = 49.92, cut to 49.
    EXPECT_EQ(sound.playSoundAt("sfx/tone.wav", camera.focus + vec3(20, 0, 0), 1.0f), 49);
    Camera::setActive(nullptr);
    SoundSystem::Placement none = SoundSystem::placeAt(vec3(-50.0f), 0.7f);
    EXPECT_FLOAT_EQ(none.pan, 1.0f) << "no camera: full right";
    EXPECT_FLOAT_EQ(none.volume, 0.7f);
    Camera::setActive(previous);
}

TEST_F(SoundSystemTest, BadFilesPrintAndPlayNothingEveryTime) {
    // The first file has the RIFF and WAVE tags but junk after them. The second announces a
    // 16-byte format chunk and ends after two of its bytes.
    folder.writeBytes("sfx/garbage.wav", {'R', 'I', 'F', 'F', 9, 9, 9, 9, 'W', 'A', 'V', 'E', 1, 2});
    folder.writeBytes("sfx/truncated.wav", {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E',
                                            'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0});
    for (const char* path : {"sfx/missing.wav", "sfx/garbage.wav", "sfx/truncated.wav"}) {
        size_t known = sound.sounds.size();
        // The second attempt must print the same line again, which it would not if the failure had
        // been stored as a known sound.
        for (int attempt = 0; attempt < 2; ++attempt) {
            testing::internal::CaptureStdout();
            fakeNow += 100;
            EXPECT_EQ(sound.playSound(path, 1.0f, 0.0f, 0), 0);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("Can't load file ") + path + "\n");
        }
        EXPECT_EQ(sound.sounds.size(), known) << "failures are not remembered";
    }
}

TEST_F(SoundSystemTest, DisabledPlaysNothing) {
    sound.setDisabled(true);
    fakeNow += 100;
    EXPECT_EQ(sound.playSound("sfx/tone.wav", 1.0f, 0.0f, 0), 0);
    sound.setDisabled(false);
    fakeNow += 100;
    EXPECT_EQ(sound.playSound("sfx/tone.wav", 1.0f, 0.0f, 0), 128);
}

// Index 0 stands for number 1, so a pool of 7 ends at index 6 with the name numbered 07.
TEST(NamePoolTest, FillsNumberedNames) {
    NamePool multi("sfx/multi%02d.wav", 7);
    ASSERT_EQ(multi.count(), 7);
    EXPECT_STREQ(multi.pick(0), "sfx/multi01.wav");
    EXPECT_STREQ(multi.pick(6), "sfx/multi07.wav");
    EXPECT_EQ(multi.current(), 6);
    EXPECT_EQ(multi.pick(7), nullptr);
    EXPECT_EQ(multi.current(), 6) << "a refused pick keeps the current index";

    NamePool steps("sfx/step%d.wav", 4);
    for (int i = 0; i < 40; ++i) {
        std::string name = steps.pickRandom();
        EXPECT_TRUE(name >= "sfx/step1.wav" && name <= "sfx/step4.wav") << name;
    }
    EXPECT_EQ(NamePool().pickRandom(), nullptr) << "an empty pool never divides by zero";
}

// The first integer conversion takes the number, %% becomes one percent sign, and other
// conversions are copied as they stand. The long name is cut to 31 characters plus the terminator,
// so its number is lost too.
TEST(NamePoolTest, FormatsOnlyOneIntegerAndBoundsTheName) {
    struct Case {
        const char* pattern;
        int number;
        const char* expected;
    };
    const Case cases[] = {
        {"sfx/vox-ogre%d.wav", 3, "sfx/vox-ogre3.wav"},
        {"sfx/talk%i.wav", 2, "sfx/talk2.wav"},
        {"sfx/%s%d.wav", 5, "sfx/%s5.wav"},
        {"a%d%d", 1, "a1%d"},
        {"100%%-%d", 9, "100%-9"},
        {"sfx/a-name-that-runs-past-thirty-one-characters%d.wav", 1, "sfx/a-name-that-runs-past-thirt"},
    };
    for (const Case& c : cases) {
        char out[NamePool::kNameSize];
        NamePool::formatName(out, sizeof out, c.pattern, c.number);
        EXPECT_STREQ(out, c.expected) << c.pattern;
    }
}

}  // namespace
