// Music through SDL's disk driver: what the device really wrote, read back from the file.
#include "audio/MusicPlayer.h"
#include "core/Game.h"
#include "core/Log.h"
#include "support/AudioFixture.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

constexpr size_t kSecondBytes = 44100 * 4;

class MusicOutputTest : public testing::Test {
protected:
    void SetUp() override {
        // The driver is chosen when audio starts; ctest gives every test its own process.
        if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already started in this process";
        setMessageBoxesEnabled(false);
        output = folder.path() + "/out.raw";
        if (const char* driver = getenv("SDL_AUDIODRIVER")) previousDriver = driver;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        onDisk = true;
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        folder.writeModule("data/four.it", 4, 4);
        folder.writeText("data/cues.xml", "<music><cue save='all' file='data/four.it' music='0 3 0'/>"
                                          "<cue save='one' file='data/four.it' music='1 1 1'/></music>");
        player = std::make_unique<MusicPlayer>();
        ModMusicPlayer::serve(player.get());
        player->loadCues("data/cues.xml");
        ASSERT_NE(player->device, 0u);
        ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
    }
    void TearDown() override {
        // A skipped test never left the run's driver.
        if (!onDisk) return;
        player.reset();
        unsetenv("SDL_DISKAUDIOFILE");
        // Later tests in this process open audio on the driver the run chose, not on a disk
        // file in the working folder.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (previousDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
    }

    size_t written() const {
        std::error_code ec;
        auto size = std::filesystem::file_size(output, ec);
        return ec ? 0 : size_t(size);
    }
    // Waits until the device has written at least bytes more than from; false when the
    // driver stalls for far longer than the audio takes.
    bool waitFor(size_t from, size_t bytes) const {
        for (int i = 0; i < 2000 && written() < from + bytes; ++i) SDL_Delay(10);
        return written() >= from + bytes;
    }
    std::vector<int16_t> samplesFrom(size_t from) const {
        std::vector<int16_t> all = readSamples(output);
        size_t first = std::min(all.size(), from / 2);
        return std::vector<int16_t>(all.begin() + long(first), all.end());
    }

    AudioFixtureFolder folder;
    Game game{"music output test"};
    std::string output;
    std::string previousDriver;
    bool onDisk = false;
    std::unique_ptr<MusicPlayer> player;
};

size_t nonZero(const std::vector<int16_t>& samples) {
    size_t n = 0;
    for (int16_t s : samples) n += s != 0;
    return n;
}

TEST_F(MusicOutputTest, PlayingACueWritesSound) {
    size_t start = written();
    ASSERT_TRUE(player->playCue(player->findCue("all")));
    ASSERT_TRUE(waitFor(start, kSecondBytes));
    std::vector<int16_t> samples = samplesFrom(start);
    EXPECT_GT(nonZero(samples), samples.size() / 2);
    EXPECT_GT(channelEnergy(samples, 0), 1e6);
    EXPECT_GT(channelEnergy(samples, 1), 1e6);
}

TEST_F(MusicOutputTest, ACueLoopsBackToItsLoopOrder) {
    size_t start = written();
    ASSERT_TRUE(player->playCue(player->findCue("one")));
    // Three times the section's length; the order is looked at between callbacks.
    for (int i = 0; i < 300 && written() < start + 3 * kSecondBytes / 2; ++i) {
        SDL_LockAudioDevice(player->device);
        int order = ModPlug_GetCurrentOrder(player->slots[0].module->module);
        SDL_UnlockAudioDevice(player->device);
        EXPECT_LE(order, 1);
        SDL_Delay(10);
    }
    ASSERT_TRUE(waitFor(start, 3 * kSecondBytes / 2));
    std::vector<int16_t> late = samplesFrom(start + kSecondBytes);
    EXPECT_GT(nonZero(late), late.size() / 2) << "still playing after the section's end";
}

TEST_F(MusicOutputTest, MutedPlayerWritesSilence) {
    size_t start = written();
    ASSERT_TRUE(player->playCue(player->findCue("all")));
    ASSERT_TRUE(waitFor(start, kSecondBytes / 4));
    player->setDisabled(true);
    // One buffer may already have been mixed when the mute came.
    size_t muted = written() + 2 * 2048;
    ASSERT_TRUE(waitFor(muted, kSecondBytes / 2));
    EXPECT_EQ(nonZero(samplesFrom(muted)), 0u);
    player->setDisabled(false);
    size_t again = written() + 2 * 2048;
    ASSERT_TRUE(waitFor(again, kSecondBytes / 4));
    EXPECT_GT(nonZero(samplesFrom(again)), 0u) << "unmuting plays again";
}

}  // namespace
