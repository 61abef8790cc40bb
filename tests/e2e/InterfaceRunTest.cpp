// The interface as a player meets it in the real game: panels opened from the pause menu
// and closed again by keys, the first line of a new game, and the play-time clock.
#include "flow/Progress.h"
#include "flow/SaveFile.h"
#include "support/GameRun.h"
#include "support/ParamName.h"
#include "support/RunResult.h"
#include "support/TempFiles.h"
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

}  // namespace
