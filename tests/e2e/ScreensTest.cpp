#include "support/GameRun.h"
#include "support/TempFiles.h"
#include <gtest/gtest.h>

namespace {
// The start-up logos end and the title shows by this frame of a replay (60 a second).
constexpr int kTitleFrame = 560;

// settings.dat: layout 2, sound, post mode, windowed, clock, last slot, two reserved, ending.
std::string settingsBytes(uint8_t sound, uint8_t mode, uint8_t clock) {
    return std::string{2, char(sound), char(mode), 1, char(clock), 0, 0, 1, 0};
}

struct RunResult {
    std::string dir, report, log;
    int status = -1;
};

// Runs the game from a cold start (or with extra options) on a replay in a save folder.
RunResult play(const std::string& name, const std::string& replay, std::vector<std::string> extra = {},
         const std::string& dir = {}) {
    RunResult run;
    run.dir = dir.empty() ? saveDir(name) : dir;
    run.report = tempPath(name + ".report");
    std::string script = tempPath(name + ".replay");
    writeTextFile(script, replay);
    std::vector<std::string> args = {"--replay", script, "--fast", "--save-dir", run.dir, "--report", run.report};
    args.insert(args.end(), extra.begin(), extra.end());
    run.status = runGame(args, &run.log);
    run.report = readFile(run.report);
    return run;
}

std::string untilTitle(const std::string& then) { return std::to_string(kTitleFrame) + " -\n" + then; }

// Pixels in a box whose every channel passes `floor`: white and pale letters.
size_t brightPixels(const Picture& p, int x0, int y0, int x1, int y1, int floor = 200) {
    size_t n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* c = p.at(x, y);
            n += c[0] > floor && c[1] > floor && c[2] > floor;
        }
    return n;
}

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

void writeSettings(const std::string& dir, const std::string& bytes) { writeTextFile(dir + "/settings.dat", bytes); }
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
