// Lighting save fires: the save point, the slot on disk and the cycle of their messages.
#include "core/NameHash.h"
#include "core/Scene.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/SaveFolder.h"
#include "flow/SaveSlots.h"
#include "props/PropSaveSwitch.h"
#include "support/GameRun.h"
#include "support/PropWorld.h"
#include "support/TempFiles.h"
#include "support/TextDefaults.h"
#include <filesystem>
#include <string>
#include <utility>

namespace {

// Gives the tests an empty save folder, slot 2 and a running game, so that what a fire does can be
// read off the slot's file on disk and off hud's message.
class SaveFireTest : public PropWorld {
protected:
    void SetUp() override {
        PropWorld::SetUp();
        folder = tempPath("savefires");
        // Whatever an earlier test left at this path goes first. Two tests put a directory at the
        // slot's .tmp name, and if it stayed behind it would make the next save fail.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setSaveFolder(folder);
        setSaveSlot(2);
        // A game runs on map "embers": that is the map a fire there saves.
        progress().setCurrentMap("embers");
        OrvathGame& game = OrvathGame::instance();
        game.startGame();
        // Any scene startGame() has queued is deleted, and the exchange leaves null behind, so the
        // game keeps no pointer to a freed scene.
        delete std::exchange(game.pendingScene, nullptr);
        hud = new GameUI();
    }
    void TearDown() override {
        delete hud;
        OrvathGame& game = OrvathGame::instance();
        game.showTitle();
        // showTitle() can queue a scene as well, so the same step is needed again here. The slot
        // and the folder are global and are put back for the tests that follow.
        delete std::exchange(game.pendingScene, nullptr);
        setSaveSlot(0);
        setSaveFolder("");
        PropWorld::TearDown();
    }
    // The fire of a map the game is on now.
    PropSaveSwitch* fireOn(const char* mapName, uint8_t id) {
        // The map must be current before the fire exists, since a fire saves the map the game is
        // on. The position below stays within 4 to 11: id 9 gives 5 and id 14 gives 10.
        progress().setCurrentMap(mapName);
        return spawn<PropSaveSwitch>(4, 4 + id % 8, id);
    }

    std::string folder;
    GameUI* hud = nullptr;
    // Starting the game applies the game's own text defaults.
    TextDefaults textDefaults;
};

TEST_F(SaveFireTest, LightingAFireSavesItsMapAsTheSavePoint) {
    PropSaveSwitch* fire = fireOn("embers", 9);
    EXPECT_FALSE(fire->isLit());
    EXPECT_TRUE(fire->canUse());
    fire->use();
    EXPECT_TRUE(fire->isLit());
    EXPECT_FALSE(fire->canUse());
    EXPECT_TRUE(map.hasFlag(9));
    EXPECT_EQ(progress().savePointMap, nameHash("embers"));

    // A fresh record is filled from the file, so the checks below prove what was written and not
    // what progress() holds in memory.
    Progress saved;
    ASSERT_EQ(SlotState::kSaved, readSlot(saved, saveSlot())) << "the slot was written";
    EXPECT_EQ(saved.savePointMap, nameHash("embers"));
    EXPECT_EQ(saved.currentMap, nameHash("embers"));

    // The new fire is another object and remembers nothing of the first, so it can be lit only
    // from state kept outside it.
    destroy(fire);
    fire = fireOn("embers", 9);
    EXPECT_TRUE(fire->isLit()) << "the save point's fire burns when the map comes back";
}

TEST_F(SaveFireTest, TheMessagesRunOnFromFireToFire) {
    // The counter is static and keeps its value between tests, so only its distance from the start
    // is checked. The cast follows its wrap at 8 bits: a start of 254 ends at 1.
    uint8_t first = PropSaveSwitch::textCounter;
    std::string seen[3];
    const char* maps[3] = {"embers", "shapes", "far41"};
    for (int i = 0; i < 3; ++i) {
        fireOn(maps[i], uint8_t(10 + i))->use();
        seen[i] = hud->message.text();
    }
    EXPECT_EQ(PropSaveSwitch::textCounter, uint8_t(first + 3));
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);

    // Under this rule a fire shows one fixed line and leaves the counter alone, yet it must still
    // move the save point.
    progress().setRespawnRule(Progress::kRespawnHome);
    fireOn("town", 14)->use();
    EXPECT_STREQ(hud->message.text(), "This place will not save you.");
    EXPECT_EQ(PropSaveSwitch::textCounter, uint8_t(first + 3)) << "the cycle does not advance";
    EXPECT_EQ(progress().savePointMap, nameHash("town")) << "it still saves";
}

TEST_F(SaveFireTest, RelightingTheSavePointsFireSavesNothing) {
    PropSaveSwitch* fire = fireOn("embers", 9);
    fire->use();
    // With the file gone, one found at the end could come only from the second use(). Putting the
    // fire out makes it usable again while the save point stays on its map.
    std::filesystem::remove(saveSlotPath(saveSlot()));
    fire->setLit(false);
    fire->use();
    EXPECT_TRUE(fire->isLit());
    EXPECT_FALSE(std::filesystem::exists(saveSlotPath(saveSlot())));
}

// A fire that cannot save says so in place of its words, and the slot keeps its save.
TEST_F(SaveFireTest, AFireWhoseSaveFailsSaysTheGameWasNotSaved) {
    fireOn("embers", 9)->use();
    const std::string before = readFile(saveSlotPath(saveSlot()));
    ASSERT_FALSE(before.empty());
    // A directory at the .tmp name makes the next write fail without touching the slot's own file,
    // which must still match the bytes read before.
    std::filesystem::create_directory(saveSlotPath(saveSlot()) + ".tmp");
    const uint8_t counter = PropSaveSwitch::textCounter;
    testing::internal::CaptureStdout();
    // Another map is needed here: embers is already the save point, and relighting its fire would
    // save nothing and so could not fail.
    PropSaveSwitch* fire = fireOn("shapes", 10);
    fire->use();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_STREQ("The game was not saved: its file could not be written.", hud->message.text());
    EXPECT_EQ(counter, PropSaveSwitch::textCounter) << "no fire's words were used up";
    EXPECT_NE(std::string::npos, log.find("Error: Unable to save file! ")) << log;
    EXPECT_EQ(before, readFile(saveSlotPath(saveSlot())));
}

// Any other save that fails is told too, unless the HUD is saying something else.
TEST_F(SaveFireTest, AFailedSaveIsToldWhenNothingElseIsSaid) {
    std::filesystem::create_directory(saveSlotPath(saveSlot()) + ".tmp");
    testing::internal::CaptureStdout();
    hud->showMessage("The chooks are loose.", 3.0f, GameUI::kStyleSay);
    EXPECT_FALSE(saveGame());
    EXPECT_STREQ("The chooks are loose.", hud->message.text());
    // Empty text for no time clears the HUD, so the second failure is free to show its own
    // message.
    hud->showMessage("", 0.0f, GameUI::kStyleSay);
    EXPECT_FALSE(saveGame());
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(saveFailureText(), hud->message.text());
    EXPECT_TRUE(hud->isMessageShowing());
}

}  // namespace
