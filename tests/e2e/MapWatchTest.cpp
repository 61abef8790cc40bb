// A map author's loop: the game started with --watch loads the map again when its file
// changes, the player standing where it was and the map's title not shown a second time.
#include "support/GameCopy.h"
#include "support/GameRun.h"
#include "support/OrvathProcess.h"
#include "support/TempFiles.h"
#include "support/TmxBuilder.h"
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {
constexpr const char* kMapName = "e2e-watch";
constexpr int kCrateGid = 63 + 2;

// A titled grass field with crates far from where the player walks.
bool writeField(const GameCopy& game, const std::vector<std::string>& crates) {
    TmxBuilder map(20, 16, 32);
    map.tileset(1, "terrain.tsx").tileset(65, "objects.tsx").fill(3);
    map.property("env", "grassland").property("title", "Watched field");
    int id = 1;
    for (const std::string& name : crates) {
        char attributes[160];
        snprintf(attributes, sizeof attributes, R"(id="%d" name="%s" gid="%d" x="%d" y="%d" width="32" height="32")",
                 id, name.c_str(), kCrateGid, 2 * 32, (2 + 3 * id) * 32);
        map.object(attributes);
        ++id;
    }
    return map.write(game.folder(), kMapName);
}

bool waitFor(const std::function<bool()>& done, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

bool hasEntity(const std::string& report, const std::string& name) {
    return report.find("entity PropCrate " + name + " ") != std::string::npos;
}

// X and Z of the report's player line.
std::pair<float, float> playerPlace(const std::string& report) {
    float x = 0, y = 0, z = 0;
    std::istringstream(reportValue(report, "player")) >> x >> y >> z;
    return {x, z};
}

class MapWatchTest : public ::testing::Test {
protected:
    // Past the title, a few steps right, then standing until the run is ended.
    std::string replay() const {
        std::string path = tempPath("watch.replay");
        return writeTextFile(path, "300 -\n40 Right\n1000000 -\n") ? path : "";
    }
    // The map is written beside a copy of the game, out of the way of tests that list the
    // build's own maps.
    GameCopy copy{"watch-game"};
};
}  // namespace

TEST_F(MapWatchTest, AChangedMapFileLoadsAgainWithThePlayerInPlace) {
    ASSERT_TRUE(writeField(copy, {"first"}));
    const std::string walk = replay();
    // Where the walk leaves the player, from a run without a change.
    const std::string reference = tempPath("watch-reference.report");
    std::string log;
    ASSERT_EQ(runGame({"--map", kMapName, "--replay", walk, "--fast", "--frames", "480", "--save-dir",
                       saveDir("watch-reference"), "--report", reference},
                      &log, copy.program()),
              0)
        << log;
    const std::string before = readFile(reference);
    ASSERT_TRUE(hasEntity(before, "first")) << before;
    const auto [standX, standZ] = playerPlace(before);

    const std::string shot = tempPath("watch-walked.png"), report = tempPath("watch.report");
    OrvathProcess game;
    game.program = copy.program();
    ASSERT_TRUE(game.start({"--map", kMapName, "--watch", "--replay", walk, "--fast", "--save-dir",
                            saveDir("watch"), "--report", report, "--shot", "420:" + shot}));
    struct stat info {};
    ASSERT_TRUE(waitFor([&] { return stat(shot.c_str(), &info) == 0; }, 180)) << game.log();
    ASSERT_TRUE(writeField(copy, {"first", "second"}));
    EXPECT_TRUE(waitFor([&] { return count(game.log(), "Loaded map as e2e-watch\n") == 2; }, 60)) << game.log();
    ASSERT_EQ(game.terminate(30), 0) << game.log();

    const std::string after = readFile(report);
    EXPECT_NE(game.log().find("Map file changed: "), std::string::npos);
    EXPECT_TRUE(hasEntity(after, "first")) << after;
    EXPECT_TRUE(hasEntity(after, "second")) << after;
    const auto [x, z] = playerPlace(after);
    EXPECT_NEAR(x, standX, 0.05f) << after;
    EXPECT_NEAR(z, standZ, 0.05f) << after;
    EXPECT_EQ(reportValue(after, "notice"), "-") << after;
}
