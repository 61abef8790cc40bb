// The saveinfo tool built beside the game, run on save files.
#include "SaveTestSupport.h"
#include "core/NameHash.h"
#include "flow/SaveFile.h"
#include "flow/SlotSummary.h"
#include <sstream>
#include <sys/wait.h>

using namespace savetest;

namespace {
// exitCode is -1 when the pipe could not be opened or the command did not end by a normal exit.
struct ToolRun {
    int exitCode;
    std::vector<std::string> lines;
};

// The command goes through the shell. The quotes keep a name with spaces, such as "my game.sav",
// in one argument, and error output is dropped, so lines holds standard output alone.
ToolRun runSaveInfo(const std::string& file) {
    std::string command = std::string(ORVATH_BIN_DIR) + "/saveinfo '" + file + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run{-1, {}};
    if (!pipe) return run;
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // pclose() returns a wait status, not the exit code itself, so it has to be unpacked before
    // tests can compare it with 0 or 1.
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

// Keys are padded to four digits, so 0x00ff stays "0x00ff". That is six characters and a
// terminator, which fit in text.
std::string hexKey(uint16_t key) {
    char text[8];
    snprintf(text, sizeof text, "0x%04x", key);
    return text;
}

// The summary as the game builds it from the shipped mission table.
SlotSummary gameSummary(const Progress& r) {
    setBasePath(ORVATH_BIN_DIR);
    // Missions loaded from another base folder are dropped so that the shipped table is read. They
    // are dropped again afterwards, so later tests do not inherit it.
    unloadMissions();
    SlotSummary s = buildSlotSummary(r);
    unloadMissions();
    return s;
}
}  // namespace

TEST(SaveInfoTool, PrintsEveryFieldOfACurrentSave) {
    ScratchFolder folder;
    Progress r;
    // The state bytes run in steps of 7 from 0, and the first is then changed to 0xab. Storing the
    // state is also what makes town the current map in the expected output.
    MapState state = makeState("town", 0);
    state.state[0] = 0xab;
    r.storeMapState("town", state.state);
    r.setWayKey(0x0102);
    r.setFlag(uint16_t(0xbeef), true);
    r.setFlag("awake", true);
    r.setEntryBytes(3, 4);
    r.setSavePointMap(0x00ff);
    r.setPlaySeconds(3723);
    r.deaths = 2;
    r.setDifficulty(Progress::kRelaxed);
    r.setRespawnRule(Progress::kRespawnWhereLeft);
    ASSERT_TRUE(saveProgress(r, folder.file("my game.sav")));

    std::string stateHex;
    for (uint8_t b : state.state) {
        char pair[3];
        snprintf(pair, sizeof pair, "%02x", b);
        stateHex += pair;
    }
    // The percent and the line come from the game's own summary, so the tool is held to agree with
    // the game and not with fixed figures.
    SlotSummary summary = gameSummary(r);
    std::vector<std::string> expected = {
        "format v101",
        "currentMap " + hexKey(nameHash("town")),
        "previousMap 0x0000",
        "mapState " + hexKey(nameHash("town")) + " " + stateHex,
        "wayKey 0x0102",
        "flag 0xbeef",
        "flag " + hexKey(nameHash("awake")),
        "inventory 1 4 0 0 0 0 0 0",
        "entry 3 4",
        "savePointMap 0x00ff",
        "playSeconds 3723",
        "deaths 2",
        "difficulty 0",
        "respawnRule 0",
        "lowestDifficulty 0",
        "lowestRespawnRule 0",
        "percent " + std::to_string(summary.percent),
        std::string("line ") + summary.line,
    };
    ToolRun run = runSaveInfo(folder.file("my game.sav"));
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ(expected, run.lines);
    // Two digits for each of 64 bytes: this pins the size of a map's state.
    EXPECT_EQ(128u, stateHex.size());
}

TEST(SaveInfoTool, ShortOldFileFailsAfterPrintingWhatWasRead) {
    ScratchFolder folder;
    // Only four 16-bit values, 8 bytes, are present. The fields after them are still printed with
    // the values a record starts with, but the exit code tells of the failure.
    folder.write("old.sav", Bytes().u16(0x1234).u16(0x5678).u16(0).u16(0).data);
    ToolRun run = runSaveInfo(folder.file("old.sav"));
    EXPECT_EQ(1, run.exitCode);
    // One line fewer than the 18 of the full save above, as there is no mapState line. The assert
    // also guards the indexes below, up to 16.
    ASSERT_EQ(17u, run.lines.size());
    EXPECT_EQ("format old", run.lines[0]);
    EXPECT_EQ("currentMap 0x1234", run.lines[1]);
    EXPECT_EQ("previousMap 0x5678", run.lines[2]);
    EXPECT_EQ("wayKey 0x0000", run.lines[3]);
    // An old file gains the old-game flags before its inventory is read.
    EXPECT_EQ("flag " + hexKey(nameHash("ogmaps")), run.lines[4]);
    EXPECT_EQ("flag " + hexKey(nameHash("oghacks")), run.lines[5]);
    EXPECT_EQ("inventory 1 4 0 0 0 0 0 0", run.lines[6]);
    EXPECT_EQ("percent 1", run.lines[15]);
    EXPECT_EQ("line OG NEW! 1%", run.lines[16]);
}

TEST(SaveInfoTool, MissingFileFails) {
    ScratchFolder folder;
    ToolRun run = runSaveInfo(folder.file("none.sav"));
    EXPECT_EQ(1, run.exitCode);
}
