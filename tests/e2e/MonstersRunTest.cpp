// Monsters on a real map in the real program: their wandering and fighting is the same
// on every run, since each draws from a generator seeded by where it was placed.
#include "support/GameCopy.h"
#include "support/OrvathProcess.h"
#include "support/TempFiles.h"
#include "support/TmxBuilder.h"
#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

constexpr const char* kMapName = "e2e-monsters";

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The lines of one class from a report.
std::string linesOf(const std::string& report, const std::string& className) {
    std::stringstream in(report);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("entity " + className + " ", 0) == 0) out += line + "\n";
    return out;
}

// A grass field with chickens, a blob, a minion and an ogre spread over it.
class MonstersRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        TmxBuilder map(20, 16, 32);
        map.tileset(1, "terrain.tsx").tileset(65, "objects.tsx").fill(3);
        map.property("env", "grassland").property("title", "Monster field");
        map.object(R"(id="1" name="arrive" type="spawn" x="288" y="224" width="64" height="64")");
        struct Placed {
            int id, classNumber, x, y;
        } monsters[] = {{2, 50, 3, 3}, {3, 50, 15, 4}, {4, 51, 5, 12}, {5, 62, 14, 12}, {6, 54, 10, 2}, {7, 53, 17, 9}};
        for (const Placed& m : monsters) {
            char attributes[160];
            snprintf(attributes, sizeof attributes, R"(id="%d" name="m%d" gid="%d" x="%d" y="%d" width="32" height="32")",
                     m.id, m.id, 63 + m.classNumber, m.x * 32, (m.y + 1) * 32);
            map.object(attributes);
        }
        // In a copy of the game: the build's own maps folder is read by other tests meanwhile.
        ASSERT_TRUE(map.write(game.folder(), kMapName));
    }

    std::string play(const std::string& tag, std::vector<std::string> extra = {}) {
        std::string dir = tempPath("monsters-" + tag);
        mkdir(dir.c_str(), 0755);
        std::string report = tempPath("monsters-" + tag + ".report");
        // No keys, but the replay's fixed 1/60 s steps: the clock must not differ.
        std::string idle = tempPath("monsters-idle.replay");
        if (!writeTextFile(idle, "600 -\n")) return "";
        std::vector<std::string> args = {"--map", kMapName, "--frames", "600", "--replay", idle, "--fast",
                                         "--report", report, "--save-dir", dir};
        args.insert(args.end(), extra.begin(), extra.end());
        OrvathProcess run;
        run.program = game.program();
        if (!run.start(args)) return "";
        int status = run.wait(180);
        EXPECT_EQ(status, 0) << run.log();
        return readFile(report);
    }

    GameCopy game{"monsters-game"};
};

TEST_F(MonstersRunTest, TwoRunsLeaveEveryMonsterInTheSamePlace) {
    std::string first = play("a");
    std::string second = play("b");
    ASSERT_FALSE(first.empty());
    std::string chooks = linesOf(first, "ActorChook");
    EXPECT_NE(chooks, "") << first;
    EXPECT_NE(linesOf(first, "ActorOgre"), "") << first;
    for (const char* c : {"ActorChook", "ActorChook2", "ActorBlob", "ActorMinion", "ActorOgre"})
        EXPECT_EQ(linesOf(first, c), linesOf(second, c)) << c;
    // Placed on cell (3, 3), 6 units each way: the chicken has wandered off it.
    float x = 0.0f, y = 0.0f, z = 0.0f;
    ASSERT_EQ(sscanf(chooks.c_str(), "entity ActorChook m2 %f %f %f", &x, &y, &z), 3) << chooks;
    EXPECT_GT(std::hypot(x - 6.0f, z - 6.0f), 0.5f) << chooks;
}

}  // namespace
