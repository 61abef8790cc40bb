/*
 * Runs the built game and judges it from outside, by its window, its log and its exit status. The
 * window tests start an OrvathProcess, wait until its window is found, and only then query that
 * window with X11 tools, ending with a terminate that must return 0. The other tests let the game
 * run to its own end and search the text it printed.
 */
#include "support/GameRun.h"
#include "support/OrvathProcess.h"
#include "support/TempFiles.h"
#include <chrono>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {
// The window's icon as the desktop reads it: width, height, then one ARGB value a pixel.
std::vector<unsigned long> windowIcon(const std::string& window) {
    std::vector<unsigned long> values;
    // The icon may be set after the window appears, so an empty answer is retried up to 50 times
    // with 100 ms between. If it never comes, the result is empty and the caller's size check
    // fails.
    for (int attempt = 0; attempt < 50 && values.empty(); ++attempt) {
        std::string out = runCommand("xprop -id " + window + " -notype 32c _NET_WM_ICON");
        size_t equals = out.find(" = ");
        if (equals != std::string::npos) {
            std::stringstream numbers(out.substr(equals + 3));
            unsigned long value = 0;
            while (numbers >> value) {
                values.push_back(value);
                // For "2, 2, 4278190080" each pass reads a number and drops the comma; the next
                // read skips the space itself.
                numbers.ignore(1, ',');
            }
        }
        if (values.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return values;
}
}  // namespace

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

// The desktop shows the game's own icon for its window, pixel for pixel the one it ships.
TEST(Startup, TheWindowCarriesTheGamesIcon) {
    OrvathProcess game;
    ASSERT_TRUE(game.start({"--save-dir", tempFolder()}));
    ASSERT_FALSE(game.waitForWindow(20).empty()) << game.log();
    std::vector<unsigned long> icon = windowIcon(game.window);
    Picture shipped;
    ASSERT_TRUE(shipped.load(std::string(ORVATH_BIN_DIR) + "/icon.png"));
    // A 32 by 32 icon gives 2 + 1024 = 1026 values. Stopping here on a mismatch also keeps the
    // indexing below within the list.
    ASSERT_EQ(icon.size(), 2 + size_t(shipped.width) * size_t(shipped.height)) << game.log();
    EXPECT_EQ(icon[0], unsigned(shipped.width));
    EXPECT_EQ(icon[1], unsigned(shipped.height));
    size_t differ = 0;
    for (int y = 0; y < shipped.height; ++y)
        for (int x = 0; x < shipped.width; ++x) {
            const uint8_t* p = shipped.at(x, y);
            // The cast comes before the shift because 255 << 24 does not fit a signed int. Red 16,
            // green 32, blue 48 at alpha 255 give 0xFF102030.
            unsigned long argb = (unsigned long)p[3] << 24 | p[0] << 16 | p[1] << 8 | p[2];
            differ += icon[2 + size_t(y) * size_t(shipped.width) + size_t(x)] != argb;
        }
    EXPECT_EQ(differ, 0u);
    EXPECT_EQ(game.terminate(10), 0) << game.log();
}

TEST(Startup, WithoutADisplayTheGameReportsAndExitsWithOne) {
    std::string out = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " +
                                 std::string(ORVATH_BIN_DIR) + "/orvath; echo \"status $?\"");
    EXPECT_NE(out.find("CRITICAL!: Unable to initialise video"), std::string::npos) << out;
    EXPECT_NE(out.find("status 1"), std::string::npos) << out;
}

// A mapping file in the player's data folder is read whatever folder the game starts in.
TEST(Startup, ControllerMappingsAreReadFromThePlayersDataFolder) {
    std::string dataHome = saveDir("mapping-home");
    std::string folder = dataHome + "/Tarnwick/Orvath";
    ASSERT_EQ(system(("mkdir -p " + folder).c_str()), 0);
    std::string file = folder + "/gamecontrollerdb.txt";
    ASSERT_TRUE(writeTextFile(file, "03000000091200004f4f000001000000,Home-made pad,a:b0,b:b1,platform:Linux,\n"));
    const char* old = getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer only
    // tells set from unset.
    std::string kept = old ? old : "";
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    std::string log;
    // The status is checked after the environment is restored, so a failed run cannot leave the
    // changed variable to later tests.
    int status = runGame({"--frames", "3", "--fast", "--save-dir", saveDir("mapping-saves")}, &log);
    if (old)
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(status, 0) << log;
    EXPECT_NE(log.find("Controller mappings read from " + file + ": 1\n"), std::string::npos) << log;
}
