// The start-up sequence of a shipped map, run by the real game: its message is on screen
// and the message's object is marked as read in the map flags.
#include "core/Files.h"
#include "support/GameRun.h"
#include "support/OrvathProcess.h"
#include "support/TempFiles.h"
#include "world/MapData.h"
#include "world/TMXLoader.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {
struct LoadMessage {
    int id = 0;
    std::string text;
    // A message followed by more commands waits for the player; the last one does not.
    bool waits = false;
};

// The first message of the first load area of a map that says something, read as the
// game reads the map. Conditions before it must let it through on a fresh game.
LoadMessage firstLoadMessage(const char* map) {
    setBasePath(ORVATH_BIN_DIR);
    MapData data;
    TMXLoader loader;
    LoadMessage found;
    if (loader.load(map, data, 0))
        for (const MapObject& a : data.areas) {
            uint8_t count = 0;
            const MapCommand* commands = data.commandsOf(a, count);
            if (a.kind != MapObject::kLoad || a.nameKey || !count) continue;
            for (uint8_t i = 0; i < count; ++i)
                if (commands[i].code == MapCommand::kSay) {
                    found = {a.id, data.messages[commands[i].value].str(""), i + 1 < count};
                    break;
                }
            if (found.id) break;
        }
    setBasePath("");
    return found;
}
}  // namespace

TEST(MapSequenceE2E, TheHomeMapGreetsThePlayerWithItsStartUpMessage) {
    const LoadMessage expected = firstLoadMessage("maps/home.tmx");
    ASSERT_FALSE(expected.text.empty()) << "home has no start-up message to check";
    const std::string report = tempPath("sequence.report");
    const std::string saves = tempPath("sequence-saves");
    mkdir(saves.c_str(), 0755);
    OrvathProcess game;
    ASSERT_TRUE(game.start({"--map", "home", "--frames", "40", "--fast", "--report", report, "--save-dir", saves}));
    ASSERT_EQ(game.wait(120), 0) << game.log();
    const std::string text = readFile(report);
    std::string shown = expected.text;
    std::replace(shown.begin(), shown.end(), '\n', ' ');  // the report keeps one fact a line
    EXPECT_EQ(reportValue(text, "message"), shown) << text;
    EXPECT_EQ(reportValue(text, "sequence"), (expected.waits ? "2 " : "3 ") + std::to_string(expected.id)) << text;
    std::istringstream flags(reportValue(text, "mapflags"));
    bool marked = false;
    for (int f = 0; flags >> f;) marked = marked || f == expected.id;
    EXPECT_TRUE(marked) << text;
    EXPECT_NE(game.log().find("Sequence start: " + std::to_string(expected.id) + "\n"), std::string::npos)
        << game.log();
}
