// A slot whose file does not read as a save: the title shows it as damaged, nothing plays
// from it, and a new game there keeps the file aside rather than writing over it.
#include "core/NameHash.h"
#include "flow/Progress.h"
#include "flow/SaveFile.h"
#include "support/GameRun.h"
#include "support/OrvathProcess.h"
#include "support/ParamName.h"
#include "support/TempFiles.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace {
namespace fs = std::filesystem;

// The start-up logos end and the title shows by this frame of a replay (60 a second).
const std::string kUntilTitle = "560 -\n";
// "Play Game" on the title's main page: the page with the slot lines.
const std::string kToTheSlots = "3 Return\n12 -\n";
const std::string kSlotLines = "menu Pick a Game\noptions 1. Damaged Save | 2. New Game | 3. New Game | Back\n";

std::string garbage() {
    std::mt19937 random(11);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = char(random());
    return bytes;
}

// A real save of a game with a few maps behind it, cut off halfway.
std::string truncatedSave() {
    Progress record;
    const uint8_t state[MapState::kSize] = {1, 2, 3};
    for (const char* map : {"home", "north1", "north2"}) record.storeMapState(map, state);
    const std::string path = tempPath("whole.sav");
    if (!saveProgress(record, path)) return {};
    const std::string whole = readFile(path);
    return whole.substr(0, whole.size() / 2);
}

struct Damage {
    const char* what;
    std::string (*bytes)();
};

const Damage kDamages[] = {
    {"garbage", garbage},
    {"empty", [] { return std::string(); }},
    {"one_byte", [] { return std::string("\x01"); }},
    {"truncated", truncatedSave},
};

// A save folder whose slot 1 holds the damaged bytes.
std::string damagedFolder(const std::string& bytes, const std::string& name) {
    const std::string dir = saveDir(name);
    writeTextFile(dir + "/Save_1.sav", bytes);
    return dir;
}

int runReplay(const std::string& dir, const std::string& name, const std::string& replay, std::string& report,
              std::string& log) {
    const std::string script = tempPath(name + ".replay"), out = tempPath(name + ".report");
    writeTextFile(script, replay);
    const int status = runGame({"--replay", script, "--fast", "--save-dir", dir, "--report", out}, &log);
    report = readFile(out);
    return status;
}

class DamagedSlotRun : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSlotRun, TheTitleShowsTheSlotAsDamagedAndLeavesTheFileAlone) {
    const std::string bytes = GetParam().bytes(), name = std::string("damaged-title-") + GetParam().what;
    const std::string dir = damagedFolder(bytes, name);
    std::string report, log;
    ASSERT_EQ(0, runReplay(dir, name, kUntilTitle + kToTheSlots, report, log)) << log;
    EXPECT_NE(std::string::npos, report.find(kSlotLines)) << report;
    EXPECT_EQ(bytes, readFile(dir + "/Save_1.sav"));
}

TEST_P(DamagedSlotRun, ContinuingItIsRefusedWithoutPlayingAFrame) {
    const std::string bytes = GetParam().bytes();
    const std::string dir = damagedFolder(bytes, std::string("damaged-continue-") + GetParam().what);
    const std::string out = runCommand(std::string(ORVATH_BIN_DIR) + "/orvath --continue --fast --frames 60 --save-dir " +
                                       dir + " 2>&1; echo \"status $?\"");
    EXPECT_NE(std::string::npos, out.find("status 2")) << out;
    EXPECT_NE(std::string::npos, out.find("orvath: --continue: slot 1 is damaged: " + dir + "/Save_1.sav")) << out;
    EXPECT_EQ(bytes, readFile(dir + "/Save_1.sav"));
}

INSTANTIATE_TEST_SUITE_P(DamagedSlotRun, DamagedSlotRun, testing::ValuesIn(kDamages), NameByWhat());

TEST(DamagedSlotRun, ANewGameOnTheSlotKeepsTheDamagedFileAside) {
    const std::string bytes = garbage();
    const std::string dir = damagedFolder(bytes, "damaged-newgame");
    // Windowed, with the play-time clock on so that a key skips the opening crawl.
    writeTextFile(dir + "/settings.dat", std::string{2, 0, 0, 1, 1, 0, 0, 1, 0});
    // Slot 1, then "Intended", then past the crawl onto the first map.
    std::string report, log;
    ASSERT_EQ(0, runReplay(dir, "damaged-newgame",
                           kUntilTitle + kToTheSlots + "3 Return\n12 -\n3 Return\n300 -\n3 Return\n120 -\n", report, log))
        << log;
    ASSERT_EQ(0u, report.rfind("scene OrvathGameScene\nmap home\n", 0)) << report;
    EXPECT_EQ(bytes, readFile(dir + "/Save_1.sav.damaged"));
    EXPECT_NE(std::string::npos, log.find("Save_1.sav cannot be read; it is kept as " + dir + "/Save_1.sav.damaged"))
        << log;
    Progress fresh;
    ASSERT_TRUE(loadProgress(fresh, dir + "/Save_1.sav"));
    EXPECT_EQ(nameHash("home"), fresh.currentMap);
}

// A FIFO in place of a save or of the settings would hold a reader until someone writes
// into it: the game opens only regular files and goes on to its title.
TEST(DamagedSlotRun, AFifoInPlaceOfASaveOrTheSettingsDoesNotHoldTheStart) {
    const std::string dir = saveDir("fifo");
    ASSERT_EQ(0, mkfifo((dir + "/Save_1.sav").c_str(), 0644));
    ASSERT_EQ(0, mkfifo((dir + "/settings.dat").c_str(), 0644));
    const std::string replay = tempPath("fifo.replay"), report = tempPath("fifo.report");
    writeTextFile(replay, kUntilTitle + kToTheSlots);
    OrvathProcess game;
    ASSERT_TRUE(game.start({"--replay", replay, "--fast", "--save-dir", dir, "--report", report}));
    // Well past the time a title run takes; a held start never gets there.
    ASSERT_EQ(0, game.wait(120)) << game.log();
    EXPECT_NE(std::string::npos, readFile(report).find(kSlotLines)) << readFile(report);
    EXPECT_TRUE(fs::is_fifo(dir + "/Save_1.sav"));
    EXPECT_TRUE(fs::is_regular_file(dir + "/settings.dat")) << "the settings were written anew";
}
}  // namespace
