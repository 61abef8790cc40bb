// The interface as a player meets it in the real game: panels opened from the pause menu
// and closed again by keys, the first line of a new game, and the play-time clock.
#include "flow/Progress.h"
#include "flow/SaveFile.h"
#include "support/GameRun.h"
#include "support/ParamName.h"
#include "support/RunResult.h"
#include "support/TempFiles.h"
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Home's title has gone and the map is in play by this frame of a replay.
const std::string kInPlay = "330 -\n";
// Return on the pause menu's first entry opens it; Down to "Map", "Gameplay".
const std::string kPause = "2 Return\n12 -\n";
const std::string kToGameplay = "2 Down\n6 -\n2 Down\n6 -\n";

struct PanelCase {
    const char* what;
    std::string keys;  // after the map is in play
    const char* menu;  // the report's top menu at the end; "" when play goes on
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.what; }

class PanelKeys : public testing::TestWithParam<PanelCase> {};

TEST_P(PanelKeys, LeaveTheTopMenu) {
    const PanelCase& c = GetParam();
    RunResult run = play(std::string("panel-") + c.what, kInPlay + c.keys, {"--map", "home"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(reportValue(run.report, "menu"), c.menu) << run.report;
}

INSTANTIATE_TEST_SUITE_P(
    Interface, PanelKeys,
    testing::Values(
        // Escape in play opens the world map over the pause menu at once.
        PanelCase{"escape_shows_the_map", "2 Escape\n30 -\n", "World Map"},
        PanelCase{"return_closes_the_map", "2 Escape\n30 -\n2 Return\n20 -\n", "PAUSE"},
        PanelCase{"space_closes_the_map", "2 Escape\n30 -\n2 Space\n20 -\n", "PAUSE"},
        PanelCase{"shift_closes_the_map_from_the_menu", kPause + "2 Down\n6 -\n2 Return\n30 -\n2 LeftShift\n20 -\n",
                  "PAUSE"},
        // The map closed, Escape on the pause menu goes back to play.
        PanelCase{"back_to_play_after_the_map", "2 Escape\n30 -\n2 Space\n20 -\n2 Escape\n20 -\n", ""},
        PanelCase{"controls_show", kPause + kToGameplay + "2 Return\n12 -\n2 Return\n30 -\n", "Controls"},
        PanelCase{"any_key_closes_the_controls", kPause + kToGameplay + "2 Return\n12 -\n2 Return\n30 -\n2 Space\n20 -\n",
                  "Gameplay"}),
    NameByWhat());

TEST(Interface, TheWorldMapOpenedWithEscapeIsDrawnThenClosesOntoThePauseMenu) {
    const std::string open = tempPath("worldmap-open.png"), closed = tempPath("worldmap-closed.png");
    RunResult run = play("worldmap", kInPlay + "2 Escape\n30 -\n2 Return\n30 -\n",
                         {"--map", "home", "--shot", "360:" + open, "--shot", "392:" + closed});
    ASSERT_EQ(run.status, 0) << run.log;
    Picture map, menu;
    ASSERT_TRUE(map.load(open));
    ASSERT_TRUE(menu.load(closed));
    // "World Map" is written in white across the top, and goes with the map.
    EXPECT_GT(brightPixels(map, 215, 15, 385, 50), 300u);
    EXPECT_LT(brightPixels(menu, 215, 15, 385, 50), 20u);
    // The pause menu's first entry, "Resume", is written in white again.
    EXPECT_LT(brightPixels(map, 105, 118, 200, 142), 20u);
    EXPECT_GT(brightPixels(menu, 105, 118, 200, 142), 100u);
}

// A new game begun as a player begins one stands on the unlit fire at home, where "Light"
// is offered; the story's first line is still being said there.
constexpr const char* kFirstLine = "Morning, Orvath.";

bool saysFirstLine(const RunResult& run) { return reportValue(run.report, "message").rfind(kFirstLine, 0) == 0; }

TEST(Interface, ANewGameBegunFromTheTitleSaysItsFirstLineBesideTheFire) {
    const std::string dir = saveDir("firstline");
    // With the play-time clock on, Return skips the crawl.
    writeSettings(dir, settingsBytes(0, 0, 1));
    RunResult run = play("firstline", untilTitle("3 Return\n300 -\n3 Return\n600 -\n"), {}, dir);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.report.rfind("scene OrvathGameScene\nmap home\n", 0), 0u) << run.report;
    const float away = distanceFromTheFire(run.report);
    EXPECT_GE(away, 0.0f) << run.report;
    EXPECT_LT(away, 1.2f) << run.report;
    EXPECT_TRUE(saysFirstLine(run)) << run.report;
}

TEST(Interface, AContinuedGameSaysItsLoadLineAtTheFire) {
    const std::string dir = saveDir("loadline");
    std::string log;
    // A game saved at home before its first lines were heard comes back at the fire.
    ASSERT_EQ(runGame({"--map", "home", "--frames", "30", "--save-dir", dir}, &log), 0) << log;
    RunResult run = play("loadline", "400 -\n2 Space\n700 -\n", {"--continue"}, dir);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_LT(distanceFromTheFire(run.report), 1.2f) << run.report;
    EXPECT_TRUE(saysFirstLine(run)) << run.report;
}

// A game saved on the north fields, come from home, with the mini map on. Continued, it
// waits on its load screen for a key; then the map's title shows and play goes on.
RunResult playOnNorth1(const std::string& name, uint8_t clock, const std::vector<std::string>& shots) {
    const std::string dir = saveDir(name);
    Progress saved;
    saved.reset();
    saved.setDifficulty(Progress::kRelaxed);
    saved.setRespawnRule(Progress::kRelaxed);
    saved.setCurrentMap("north1");
    saved.setPreviousMap("home");
    saved.setFlag("shotmap", true);
    EXPECT_TRUE(saveProgress(saved, dir + "/Save_1.sav"));
    writeSettings(dir, settingsBytes(0, 0, clock));
    std::vector<std::string> extra = {"--continue"};
    for (const std::string& shot : shots) extra.insert(extra.end(), {"--shot", shot});
    return play(name, "400 -\n2 Space\n700 -\n", extra, dir);
}

// Where the mean difference between a box of `from` and the same box of `to` moved down by
// dy is least, for dy from 0 to 48.
int bestDrop(const Picture& from, const Picture& to, int x0, int y0, int x1, int y1) {
    int best = -1;
    double least = 1e30;
    for (int dy = 0; dy <= 48; ++dy) {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c) sum += std::abs(int(from.at(x, y)[c]) - int(to.at(x, y + dy)[c]));
        if (sum < least) least = sum, best = dy;
    }
    return best;
}

TEST(Interface, TimerOnShowsThePlayClockAndMovesTheMiniMapUnderIt) {
    const std::string off = tempPath("clock-off.png"), on = tempPath("clock-on.png"), later = tempPath("clock-later.png");
    RunResult without = playOnNorth1("clock-off", 0, {"900:" + off});
    RunResult with = playOnNorth1("clock-on", 1, {"900:" + on, "1000:" + later});
    ASSERT_EQ(without.status, 0) << without.log;
    ASSERT_EQ(with.status, 0) << with.log;
    Picture plain, timed, afterwards;
    ASSERT_TRUE(plain.load(off));
    ASSERT_TRUE(timed.load(on));
    ASSERT_TRUE(afterwards.load(later));
    // The clock is written in white at the bottom left, and counts on.
    EXPECT_EQ(brightPixels(plain, 10, 315, 160, 345), 0u);
    EXPECT_GT(brightPixels(timed, 10, 315, 160, 345), 60u);
    size_t changed = 0;
    for (int y = 315; y < 345; ++y)
        for (int x = 10; x < 160; ++x) changed += std::memcmp(timed.at(x, y), afterwards.at(x, y), 3) != 0;
    EXPECT_GT(changed, 10u);
    // The compass of the mini map, centred at (540, 47) without the clock, is 32 lower with it.
    EXPECT_EQ(bestDrop(plain, timed, 510, 17, 570, 77), 32);
}

}  // namespace
