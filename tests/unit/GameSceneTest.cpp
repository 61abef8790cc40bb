#include "core/InputManager.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "flow/GameUI.h"
#include "flow/Progress.h"
#include "flow/SaveFolder.h"
#include "render/Random.h"
#include "support/TextDefaults.h"
#include "support/TmxBuilder.h"
#include "actors/EngagedList.h"
#include "world/MapEntity.h"
#include "world/MapObject.h"
#include "world/OrvathGameScene.h"
#include "world/TileMap.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
constexpr float kStep = 1.0f / 60.0f;

// A game scene on maps written into a scratch data folder, saving there too.
class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setMessageBoxesEnabled(false);
        setSaveFolder(folder.path());
        progress().reset();
        // Monsters roam by the shared generator: the same start whatever ran before.
        globalRandom().state = 0;
        // Tests before may leave attackers in the shared list.
        clearEngaged();
        InputManager::instance().reset();
    }
    void TearDown() override {
        scene.reset();
        setSaveFolder("");
        progress().reset();
    }
    // Starts the scene and steps it until its map has loaded.
    void play(const std::string& firstMap = {}) {
        scene = std::make_unique<OrvathGameScene>(firstMap);
        scene->state = Scene::kActive;
        testing::internal::CaptureStdout();
        scene->start();
        for (int i = 0; i < 20 && scene->isLoading(); ++i) scene->update(kStep);
        log = testing::internal::GetCapturedStdout();
        ASSERT_FALSE(scene->isLoading());
    }
    vec3 cell(int x, int z, float u = 0.5f, float v = 0.5f) const { return scene->map()->cellPoint(x, z, u, v); }

    TempDataFolder folder;
    TextDefaults textDefaults;
    std::unique_ptr<OrvathGameScene> scene;
    std::string log;
};

void expectAt(vec3 actual, vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
}  // namespace

TEST_F(GameSceneTest, ALinkOnTheWestEdgeLeadsEastFromTheEntryRow) {
    TmxBuilder tmx(10, 8);
    tmx.fill(2).object(R"(id="1" type="map" name="west" x="0" y="32" width="16" height="48")", {{"dir", "north"}});
    tmx.write(folder.path(), "test");
    progress().setPreviousMap("west");
    progress().setEntryBytes(0, 1);
    play("maps/test.tmx");
    // East whatever the area's own dir; the row is y + 1; two cells west of the east
    // side, kept inside the one-cell-wide area.
    expectAt(scene->followPoint(), cell(0, 3));
    EXPECT_NEAR(scene->fadeAngle(), 1.5707964f + 3.1415927f, 1e-5f);
    EXPECT_EQ(scene->arrivalMap(), "test");
    EXPECT_EQ(progress().currentMap, nameHash("test"));
}

TEST_F(GameSceneTest, AnObjectNamedAfterThePreviousMapOrElseTheCentre) {
    TmxBuilder tmx(10, 8);
    tmx.fill(2).object(R"(id="1" gid="3" name="town" x="64" y="80")");
    tmx.write(folder.path(), "test");
    progress().setPreviousMap("town");
    play("maps/test.tmx");
    expectAt(scene->followPoint(), cell(5, 5, 0.0f, 0.5f));
    scene.reset();
    progress().setPreviousMap("elsewhere");
    play("maps/test.tmx");
    expectAt(scene->followPoint(), cell(5, 4));
}

TEST_F(GameSceneTest, TheRespawnRuleChoosesTheFirstMap) {
    TmxBuilder(6, 6).fill(2).write(folder.path(), "home");
    TmxBuilder(6, 6).fill(2).write(folder.path(), "far2");
    progress().setCurrentMap("far2");
    progress().setRespawnRule(Progress::kRespawnWhereLeft);
    play();
    EXPECT_EQ(scene->arrivalMap(), "far2");
    scene.reset();
    progress().setRespawnRule(Progress::kRespawnHome);
    play();
    EXPECT_EQ(scene->arrivalMap(), "home");
}

TEST_F(GameSceneTest, LeavingWipesForTheTransitionThenLoadsTheNextMap) {
    TmxBuilder(6, 6).fill(2).write(folder.path(), "test");
    TmxBuilder(6, 6).fill(2).write(folder.path(), "next");
    play("maps/test.tmx");
    scene->leaveMap("maps/test.tmx", 0);
    scene->update(kStep);
    EXPECT_FALSE(scene->isLoading()) << "leaving for the map it is on reloads nothing";
    testing::internal::CaptureStdout();
    scene->leaveMap("maps/next.tmx", 1);
    int frames = 0;
    while (!scene->isLoading() && frames < 600) {
        scene->update(kStep);
        ++frames;
    }
    while (scene->isLoading()) scene->update(kStep);
    testing::internal::GetCapturedStdout();
    // A border of 4 cells: 1.6 s of wipe before the load starts.
    EXPECT_NEAR(frames * kStep, 1.6f, 0.05f);
    EXPECT_EQ(scene->arrivalMap(), "next");
    EXPECT_EQ(progress().previousMap, nameHash("test"));
}

TEST_F(GameSceneTest, FightMusicFollowsTheMonstersNearThePlayerWhileTheyFight) {
    struct Case {
        int classNumber;
        int cellX;
        uint8_t level;
    } cases[] = {
        {50, 31, 1},  // a chicken (health 4 on "Intended") counts 4 / 5 + 1
        {55, 31, 2},  // the fire wizard's 12 health goes past the top
        {55, 59, 0},  // too far from the player to count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classNumber * 100 + c.cellX);
        char monster[128];
        snprintf(monster, sizeof monster, R"(id="2" gid="%d" name="m" x="%d" y="%d")", c.classNumber - 1, c.cellX * 16, 16 * 16);
        TmxBuilder(60, 30).fill(2).object(monster).write(folder.path(), "fight");
        play("maps/fight.tmx");
        // The monster engages the player by itself when it is near enough to attack.
        for (int i = 0; i < 600 && engagedCount() == 0; ++i) scene->update(kStep);
        EXPECT_EQ(scene->fightMusicLevel(), c.level);
        // The fight ends with the monster.
        if (MapEntity* monster = scene->map()->objectById(2)->entity) monster->destroy();
        scene->update(kStep);
        EXPECT_EQ(scene->fightMusicLevel(), 0);
        scene.reset();
    }
}

TEST_F(GameSceneTest, AMapsTitleShowsOnTheFirstVisitOnlyAndHoldsTheWorldFaded) {
    TmxBuilder(6, 6).fill(2).property("title", "Far Hill").write(folder.path(), "test");
    play("maps/test.tmx");
    const uint16_t seen = uint16_t(nameHash("test") + nameHash("TITLE"));
    EXPECT_TRUE(progress().hasFlag(seen));
    ASSERT_TRUE(scene->isShowingTitle());
    ASSERT_NE(GameUI::instance(), nullptr);
    EXPECT_STREQ(GameUI::instance()->noticeText.text(), "Far Hill");
    for (int i = 0; i < 60 * 3; ++i) scene->update(kStep);
    EXPECT_TRUE(scene->isShowingTitle()) << "four seconds";
    for (int i = 0; i < 60 * 1 + 2; ++i) scene->update(kStep);
    EXPECT_FALSE(scene->isShowingTitle());
    // The second visit goes straight to the map.
    scene.reset();
    play("maps/test.tmx");
    EXPECT_FALSE(scene->isShowingTitle());
}
