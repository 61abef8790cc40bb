// Leaving the game from the title, where the map behind it is loaded: the program ends with
// status 0. Built with the sanitizers, any fault or leak on the way out turns that into 1.
#include "support/GameRun.h"
#include "support/TempFiles.h"
#include <gtest/gtest.h>
#include <string>

namespace {
// The start-up logos end and the title shows by this frame of a replay (60 a second).
constexpr int kTitleFrame = 560;
// Far past the end of every replay here: a shot asked for then is never taken.
constexpr const char* kNeverReached = "20000";

int runReplay(const std::string& name, const std::string& replay, const std::string& dir, std::string& log) {
    const std::string script = tempPath(name + ".replay");
    if (!writeTextFile(script, replay)) return -1;
    return runGame({"--replay", script, "--fast", "--save-dir", dir, "--shot",
                    std::string(kNeverReached) + ":" + tempPath(name + ".png")},
                   &log);
}

// The frame the run ended after, as the driver tells of the shot it never took; -1 if untold.
long endFrame(const std::string& log) {
    const std::string said = "the run ended after ";
    const size_t at = log.find(said);
    return at == std::string::npos ? -1 : std::stol(log.substr(at + said.size()));
}
}  // namespace

TEST(Exit, TheTitleLeftAtTheEndOfTheRunEndsCleanly) {
    std::string log;
    const int status = runReplay("title-end", std::to_string(kTitleFrame + 60) + " -\n", saveDir("title-end"), log);
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(endFrame(log), kTitleFrame + 60) << log;
}

TEST(Exit, TheTitlesExitEndsTheProgramCleanly) {
    // A game in a slot gives the title its full menu, with "Exit" fourth.
    const std::string dir = saveDir("title-exit");
    std::string log;
    ASSERT_EQ(runGame({"--map", "home", "--frames", "30", "--fast", "--save-dir", dir}, &log), 0) << log;

    // Three steps down, then Return on the frame after them.
    const int exitFrame = kTitleFrame + 3 * 8;
    const std::string replay = std::to_string(kTitleFrame) + " -\n" + "2 Down\n6 -\n2 Down\n6 -\n2 Down\n6 -\n" +
                               "2 Return\n600 -\n";
    const int status = runReplay("title-exit", replay, dir, log);
    EXPECT_EQ(status, 0) << log;
    const long ended = endFrame(log);
    EXPECT_GE(ended, exitFrame) << log;
    EXPECT_LT(ended, exitFrame + 60) << "Exit ends the program soon after it is chosen\n" << log;
}
