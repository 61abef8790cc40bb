/*
 * Starts the game as a process of its own and judges it from outside: by the window that xdotool
 * sees, the log text and the exit status. One case runs with a display, the other with none.
 */
#include "support/OrvathProcess.h"
#include "support/TempFiles.h"
#include <gtest/gtest.h>

TEST(Startup, WindowOpensTitledAndSizedThenSigtermEndsCleanly) {
    OrvathProcess game;
    // A save folder without settings keeps the window as it opens rather than fullscreen.
    ASSERT_TRUE(game.start({"--save-dir", tempFolder()}));
    ASSERT_FALSE(game.waitForWindow(20).empty()) << game.log();
    EXPECT_EQ(runCommand("xdotool getwindowname " + game.window), "Orvath of Velmire\n");
    std::string geometry = runCommand("xdotool getwindowgeometry " + game.window);
    EXPECT_NE(geometry.find("Geometry: 600x360"), std::string::npos) << geometry;
    EXPECT_EQ(game.terminate(10), 0) << game.log();
}

TEST(Startup, WithoutADisplayTheGameReportsAndExitsWithOne) {
    // The trailing echo turns the exit status into text, so one string answers both checks below.
    std::string out = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " +
                                 std::string(ORVATH_BIN_DIR) + "/orvath; echo \"status $?\"");
    EXPECT_NE(out.find("CRITICAL!: Unable to initialise video"), std::string::npos) << out;
    EXPECT_NE(out.find("status 1"), std::string::npos) << out;
}
