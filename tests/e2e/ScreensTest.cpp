#include "core/NameHash.h"
#include "flow/Progress.h"
#include "flow/SaveFile.h"
#include "support/GameRun.h"
#include "support/RunResult.h"
#include "support/TempFiles.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace {
// Mean spread between the strongest and weakest channel: 0 for grey.
double saturation(const Picture& p, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* c = p.at(x, y);
            sum += std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
        }
    return sum / double((x1 - x0) * (y1 - y0));
}
}  // namespace

TEST(Screens, AColdStartShowsTheLogosThenTheTitleOfferingOnlyBeginGame) {
    std::string logo = tempPath("cold-logo.png"), title = tempPath("cold-title.png");
    RunResult run = play("cold", untilTitle(""), {"--shot", "60:" + logo, "--shot", std::to_string(kTitleFrame) + ":" + title});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.report.rfind("scene ScreenTitle\n", 0), 0u) << run.report;
    EXPECT_NE(run.report.find("menu -\noptions Begin Game\n"), std::string::npos) << run.report;
    Picture engine, menu;
    ASSERT_TRUE(engine.load(logo));
    ASSERT_TRUE(menu.load(title));
    // The engine's logo sits left of centre on black; the right half stays black.
    EXPECT_GT(brightPixels(engine, 60, 140, 320, 200), 200u);
    EXPECT_EQ(brightPixels(engine, 320, 0, 600, 360), 0u);
    // "Begin Game" is written, highlighted white, where the title menu's first row is,
    // and its help line at the foot; the map behind the menu is greyed, never white.
    EXPECT_GT(brightPixels(menu, 380, 165, 560, 195), 150u);
    EXPECT_GT(brightPixels(menu, 200, 315, 400, 340, 170), 80u);
    EXPECT_LT(brightPixels(menu, 380, 200, 560, 300), 20u);
}

TEST(Screens, BeginGameFromEmptySlotsGoesThroughTheIntroToTheHomeMap) {
    std::string dir = saveDir("newgame");
    // With the play-time clock on, action 3 skips the crawl.
    writeSettings(dir, settingsBytes(0, 0, 1));
    RunResult run = play("newgame", untilTitle("3 Return\n300 -\n3 Return\n120 -\n"), {}, dir);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.report.rfind("scene OrvathGameScene\nmap home\n", 0), 0u) << run.report;
    // The new game was started in slot 1.
    EXPECT_FALSE(readFile(dir + "/Save_1.sav").empty());
    EXPECT_TRUE(readFile(dir + "/Save_2.sav").empty());
}

TEST(Screens, WithoutTheClockSettingTheIntroCannotBeSkipped) {
    RunResult run = play("noskip", untilTitle("3 Return\n300 -\n3 Return\n60 -\n3 Return\n30 -\n"));
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.report.rfind("scene ScreenIntro\n", 0), 0u) << run.report;
}

TEST(Screens, WithASaveInASlotANewGameOffersAllThreeDifficulties) {
    std::string dir = saveDir("difficulty");
    // A game on the home map writes its save into slot 1.
    std::string log;
    ASSERT_EQ(runGame({"--map", "home", "--frames", "30", "--save-dir", dir}, &log), 0) << log;
    ASSERT_FALSE(readFile(dir + "/Save_1.sav").empty());
    // Play Game, then the empty slot 2, which leads to the difficulty choice.
    RunResult run = play("difficulty", untilTitle("3 Return\n12 -\n3 Down\n6 -\n3 Return\n12 -\n"), {}, dir);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.report.find("menu Difficulty\noptions Intended | Relaxed | Brutal Mode\n"), std::string::npos)
        << run.report;
}

TEST(Screens, SettingsChangedInThePauseMenuAreReadBackAfterARestart) {
    std::string dir = saveDir("settings");
    // In play, once the map's title has gone: pause, down to "Settings", then sound once and
    // the picture mode once.
    RunResult first = play("settings1",
                     "330 -\n2 Return\n12 -\n2 Down\n4 -\n2 Down\n4 -\n2 Down\n4 -\n2 Return\n12 -\n"
                     "2 Return\n6 -\n2 Down\n4 -\n2 Return\n6 -\n",
                     {"--map", "home"}, dir);
    ASSERT_EQ(first.status, 0) << first.log;
    std::string bytes = readFile(dir + "/settings.dat");
    ASSERT_EQ(bytes.size(), 9u);
    EXPECT_EQ(bytes[1], 1) << "sound: music off";
    EXPECT_EQ(bytes[2], 1) << "the next selectable picture mode";
    // Started again: the title's settings page shows what was chosen.
    RunResult second = play("settings2", untilTitle("3 Down\n6 -\n3 Return\n12 -\n"), {}, dir);
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_NE(second.report.find("menu Settings\noptions Sounds Only | GFX: Oil | Windowed | Timer Off | Back\n"),
              std::string::npos)
        << second.report;
}

TEST(Screens, ThePauseMenuGreysTheGameBehindIt) {
    std::string before = tempPath("pause-before.png"), during = tempPath("pause-during.png");
    // Past the map's title and its fade-in.
    RunResult run = play("pause", "340 -\n2 Return\n40 -\n", {"--map", "home", "--shot", "335:" + before, "--shot", "375:" + during});
    ASSERT_EQ(run.status, 0) << run.log;
    Picture play, paused;
    ASSERT_TRUE(play.load(before));
    ASSERT_TRUE(paused.load(during));
    // The lower left corner is map in both pictures, away from every menu part.
    const double colourful = saturation(play, 0, 250, 80, 300);
    EXPECT_GT(colourful, 30.0);
    EXPECT_LT(saturation(paused, 0, 250, 80, 300), colourful * 0.4);
    // The menu's first entry, "Resume", is written in white.
    EXPECT_GT(brightPixels(paused, 105, 118, 200, 142), 100u);
}

namespace {
// A new game on the north fields: the walk ends pressed against their save fire, lights it
// and closes its message.
const std::string kLightTheFire =
    "until map north1 600\ngoto fire\npress Space\n"
    "wait 30\nhold Space 60\nwait 10\npress Space\nwait 20\n";
// A saved game waits on its load screen until a key is pressed; then the map comes.
const std::string kPastTheLoadScreen = "wait 400\npress Space\nuntil map north1 600\nwait 30\n";

// Back at the fire means on its cell (two units wide), pushed out of the fire's own box.
void expectAtTheFireOfNorth1(const RunResult& run) {
    EXPECT_EQ(run.report.rfind("scene OrvathGameScene\nmap north1\n", 0), 0u) << run.report;
    const float away = distanceFromTheFire(run.report);
    EXPECT_GE(away, 0.0f) << run.report;
    EXPECT_LT(away, 1.2f) << run.report;
    // Whatever was lost, a game comes back with full health.
    std::istringstream health(reportValue(run.report, "health"));
    int now = 0, most = -1;
    health >> now >> most;
    EXPECT_EQ(now, most) << run.report;
    EXPECT_GT(now, 0) << run.report;
}
}  // namespace

TEST(Screens, AGameSavedAtAFireAndLeftElsewhereContinuesAtTheFire) {
    // Light the fire, walk on to the next map, quit to the title through the pause menu
    // (down four to "Quit To Title"), then "Play Game", slot 1, "Continue Game".
    const std::string quitAndContinue =
        "goto north2\nuntil map north2\nwait 30\n"
        "press Return\nwait 20\npress Down\nwait 6\npress Down\nwait 6\npress Down\nwait 6\npress Down\nwait 6\n"
        "press Return\nwait 120\n"
        "press Return\nwait 20\npress Return\nwait 20\npress Return\n" + kPastTheLoadScreen;
    RunResult run = walk("fire", kLightTheFire + quitAndContinue, {"--map", "north1"});
    ASSERT_EQ(run.status, 0) << run.log;
    // The game was left on the next map: the save's own map is not where it comes back.
    const size_t left = run.log.find("Loaded map maps/north2.tmx\n");
    ASSERT_NE(left, std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Loaded map maps/north1.tmx\n", left), std::string::npos) << run.log;
    expectAtTheFireOfNorth1(run);

    // The driver's --continue starts from the same save, in the same place.
    RunResult again = play("fire-again", "400 -\n2 Space\n200 -\n", {"--continue"}, run.dir);
    ASSERT_EQ(again.status, 0) << again.log;
    expectAtTheFireOfNorth1(again);
    EXPECT_EQ(reportValue(again.report, "player"), reportValue(run.report, "player"));
}

TEST(Screens, DrowningShowsTheDeathScreenAndTheGameGoesOnAtTheLitFire) {
    // From the fire, south across the field to the stream, then into the water until the last
    // of the health is gone: each fall costs two and puts the player back on the bank. The
    // waits keep the death where the shot below looks for its screen.
    const std::string drown = "hold Left 10\nwait 330\nhold Down 100\nwait 60\n"
                              "hold Down 50\nwait 60\nhold Down 50\nwait 210\n";
    // The death screen shows for five seconds, then the game reloads the slot.
    const std::string shot = tempPath("died.png");
    RunResult run = walk("drown", kLightTheFire + drown + "wait 700\npress Space\nuntil map north1 600\nwait 30\n",
                         {"--map", "north1", "--shot", "1250:" + shot});
    ASSERT_EQ(run.status, 0) << run.log;
    Picture died;
    ASSERT_TRUE(died.load(shot));
    // The banner and "YOU DIED" in white on black, at the middle of the window.
    EXPECT_GT(brightPixels(died, 200, 150, 400, 220), 300u);
    EXPECT_EQ(brightPixels(died, 0, 0, 600, 120), 0u);
    EXPECT_EQ(brightPixels(died, 0, 240, 600, 360), 0u);
    expectAtTheFireOfNorth1(run);
    // The slot counts the death and keeps the fire as its save point.
    Progress saved;
    ASSERT_TRUE(loadProgress(saved, run.dir + "/Save_1.sav"));
    EXPECT_EQ(saved.deaths, 1u);
    EXPECT_EQ(saved.savePointMap, nameHash("north1"));
}
