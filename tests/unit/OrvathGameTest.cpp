/*
 * Checks the game's rules for play time, picture mode, settings and continuing a save. The first
 * two are static functions tested from tables. The rest runs on the one OrvathGame instance
 * together with the global settings, progress and music player, so the fixture sets these up
 * before each test and puts back what later tests would notice. Settings are written first and
 * take effect when applySettings or continueGame is called.
 */
#include "audio/MusicPlayer.h"
#include "core/NameHash.h"
#include "core/Scene.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/SaveSlots.h"
#include "flow/SaveFolder.h"
#include "flow/Settings.h"
#include "render/Textbox.h"
#include "support/TempFiles.h"
#include "support/TextDefaults.h"
#include <gtest/gtest.h>
#include <utility>

namespace {
// Six modes like the shipped list: 0-2 plain looks, 3-5 flat overhead ones.
void giveModes(GraphicsContext& graphics, std::initializer_list<bool> ortho) {
    // The list may belong to the shared game, so the old modes have to go first.
    graphics.modes.clear();
    for (bool o : ortho) {
        PostMode mode;
        mode.ortho = o;
        mode.selectable = true;
        graphics.modes.push_back(mode);
    }
}
}  // namespace

// 3723000 ms is 3600 + 120 + 3 seconds. 400000000 ms would be over 111 hours and is held at the
// last time that fits, and 59999 ms shows that part of a second is dropped.
TEST(OrvathGame, PlayTimeIsTwoDigitsEachAndStopsAtNinetyNineHours) {
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "00:00:00"}, {3723000, "01:02:03"}, {359999999, "99:59:59"}, {400000000, "99:59:59"}, {59999, "00:00:59"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(OrvathGame::formatPlayTime(ms), text) << ms;
}

struct ModeCase {
    std::initializer_list<bool> ortho;
    uint8_t saved;
    bool running;
    uint8_t difficulty;
    uint16_t expected;
};

// The search starts at the saved mode: from 1 it passes 2 and stops at 3, while 4 is ortho already
// and stays. A saved 7 among six modes comes back as 1, the remainder of 7 / 6. From 2 in a list
// of four it tries 3, passes over 0 and takes 1.
TEST(OrvathGame, BrutalPicksTheNextOrthoModeWhileAGameRuns) {
    const ModeCase cases[] = {
        {{false, false, false, true, true, true}, 1, true, Progress::kBrutal, 3},
        {{false, false, false, true, true, true}, 4, true, Progress::kBrutal, 4},
        {{false, false, false, true, true, true}, 1, false, Progress::kBrutal, 1},
        {{false, false, false, true, true, true}, 1, true, Progress::kIntended, 1},
        {{false, false, false, true, true, true}, 7, true, Progress::kRelaxed, 1},
        // Wraps to the start of the list, where mode 0 never counts as ortho.
        {{true, true, false, false}, 2, true, Progress::kBrutal, 1},
        // Without an ortho mode the last index tried stays.
        {{false, false, false}, 1, true, Progress::kBrutal, 0},
    };
    for (const ModeCase& c : cases) {
        GraphicsContext graphics;
        giveModes(graphics, c.ortho);
        EXPECT_EQ(OrvathGame::chooseModeIndex(graphics, c.saved, c.running, c.difficulty), c.expected)
            << "saved " << int(c.saved) << " difficulty " << int(c.difficulty);
    }
}

class OrvathGameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Has to come before loadSettings, so that reading and later saving use the temporary
        // folder.
        setSaveFolder(tempFolder());
        loadSettings();
        progress().reset();
        giveModes(game.graphics, {false, false, false, true, true, true});
    }
    void TearDown() override {
        // The game instance outlives the test, and so would these modes and the chosen index.
        game.graphics.modes.clear();
        game.graphics.setModeIndex(0);
        setSaveFolder("");
        // The game mode lives in the progress flags: later tests play in mode 0.
        progress().reset();
    }
    OrvathGame& game = OrvathGame::instance();
    TextDefaults textDefaults;
};

// Sound 3 or an ortho mode is enough by itself to choose music8.xml; sound 0 or 1 with a plain
// mode gives music.xml.
TEST_F(OrvathGameSettingsTest, MusicFileFollowsTheLookAndTheSoundSetting) {
    struct Case {
        uint8_t sound, mode;
        const char* file;
    };
    const Case cases[] = {{0, 1, "data/music.xml"}, {3, 1, "data/music8.xml"}, {0, 3, "data/music8.xml"},
                          {1, 0, "data/music.xml"}};
    for (const Case& c : cases) {
        settings()[kSettingsSound] = c.sound;
        settings()[kSettingsPostMode] = c.mode;
        game.applySettings();
        EXPECT_EQ(game.graphics.getModeIndex(), c.mode);
        EXPECT_EQ(MusicPlayer::get().cueFile, nameHash(c.file)) << int(c.sound) << " " << int(c.mode);
    }
}

// Each setting is applied both ways, so a state left by an earlier test cannot pass for the
// result. A window setting of 1 means windowed and 0 means fullscreen.
TEST_F(OrvathGameSettingsTest, AppliesTheClockTheDefaultFontAndTheWindowMode) {
    settings()[kSettingsClock] = 1;
    settings()[kSettingsWindow] = 1;
    game.applySettings();
    EXPECT_TRUE(game.timerShown());
    EXPECT_FALSE(game.graphics.isFullscreen());
    EXPECT_STREQ(Textbox::defaultFont(), "fonts/body2");
    EXPECT_EQ(Textbox::defaultTextSize(), 18);
    settings()[kSettingsClock] = 0;
    settings()[kSettingsWindow] = 0;
    game.applySettings();
    EXPECT_FALSE(game.timerShown());
    EXPECT_TRUE(game.graphics.isFullscreen());
    // Leaves the shared graphics windowed for the tests that follow.
    game.graphics.setFullscreen(false);
}

TEST_F(OrvathGameSettingsTest, GameModeComesFromTheProgressFlags) {
    EXPECT_EQ(OrvathGame::gameMode(), 0);
    progress().setFlag("oghacks", true);
    EXPECT_TRUE(OrvathGame::isGameMode(1));
    // The first flag is still set, so this also shows that chooksdoor wins over oghacks.
    progress().setFlag("chooksdoor", true);
    EXPECT_EQ(OrvathGame::gameMode(), 2);
}

TEST_F(OrvathGameSettingsTest, ContinuingANewGamePlusSaveSwitchesToChiptuneAndStartsTheGame) {
    setSaveSlot(1);
    progress().setFlag("newgame+", true);
    progress().setCurrentMap("town");
    progress().setPlaySeconds(61);
    saveGame();
    // Cleared after saving, so the flag and the 61 seconds checked below can only come from the
    // save.
    progress().reset();
    settings()[kSettingsSound] = 0;
    game.continueGame();
    EXPECT_EQ(settings()[kSettingsSound], 3);
    EXPECT_EQ(settings()[kSettingsLastSlot], 1);
    EXPECT_TRUE(game.isGameRunning());
    EXPECT_EQ(game.playTime(), 61000u);
    EXPECT_EQ(MusicPlayer::get().cueFile, nameHash("data/music8.xml"));
    // Reads the file over the values in memory; a 3 that was never written would be lost here.
    loadSettings();
    EXPECT_EQ(settings()[kSettingsSound], 3) << "the setting was saved";
    ASSERT_NE(game.pendingScene, nullptr);
    // No main loop runs to take the scene, so the test deletes it. The exchange empties the
    // pointer first, and the game never holds a deleted scene.
    delete std::exchange(game.pendingScene, nullptr);
    // Ends the running game, which would otherwise stay on in the shared instance, and may leave
    // another scene to delete.
    game.showTitle();
    EXPECT_FALSE(game.isGameRunning());
    delete std::exchange(game.pendingScene, nullptr);
    setSaveSlot(0);
}
