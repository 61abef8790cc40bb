// What a player does with the things of a map, played through the keys by the walk on a
// small field in the real program: pushing, opening, lighting, reading, chopping, taking.
// The report and the log say what came of it.
#include "render/MathTypes.h"
#include "support/GameCopy.h"
#include "support/GameRun.h"
#include "support/TempFiles.h"
#include "support/TmxBuilder.h"
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

// A grass field at level 2 stands this high.
constexpr float kGround = 0.75f;

struct Thing {
    int id;
    const char* name;
    int classNumber;  // 0 for a plain area
    int x, z;         // cell
    TmxBuilder::Properties properties = {};
};

struct Played {
    int status = -1;
    std::string report, log;
    std::string saves;  // the folder the run saved in
};

std::set<int> mapFlags(const std::string& report) {
    std::set<int> flags;
    std::istringstream words(reportValue(report, "mapflags"));
    for (int f = 0; words >> f;) flags.insert(f);
    return flags;
}

// Where the report places the named map entity; y is -100 when it is not listed.
vec3 placeOf(const std::string& report, const std::string& name) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        char cls[64], named[64];
        float x = 0, y = 0, z = 0;
        if (std::sscanf(line.c_str(), "entity %63s %63s %f %f %f", cls, named, &x, &y, &z) == 5 && name == named)
            return {x, y, z};
    }
    return {0.0f, -100.0f, 0.0f};
}

class PlayerActionsRun : public ::testing::Test {
protected:

    // The player arrives on cell (2, 4) of a 14 × 9 field holding `things` and plays `walk`.
    Played play(const std::string& map, const std::vector<Thing>& things, const std::string& walk,
             std::vector<std::string> extra = {}) {
        TmxBuilder field(14, 9, 32);
        field.tileset(1, "terrain.tsx").tileset(65, "objects.tsx").fill(3);
        field.property("env", "grassland").property("title", "Field");
        field.object(R"(id="1" name="arrive" type="spawn" x="64" y="128" width="32" height="32")");
        for (const Thing& t : things) {
            char attributes[192];
            if (t.classNumber == 0)
                std::snprintf(attributes, sizeof attributes, R"(id="%d" name="%s" type="" x="%d" y="%d" width="32" height="32")",
                              t.id, t.name, t.x * 32, t.z * 32);
            else  // a tile object stands on its bottom edge; the objects tileset's gids are class + 63
                std::snprintf(attributes, sizeof attributes, R"(id="%d" name="%s" gid="%d" x="%d" y="%d" width="32" height="32")",
                              t.id, t.name, t.classNumber + 63, t.x * 32, (t.z + 1) * 32);
            field.object(attributes, t.properties);
        }
        EXPECT_TRUE(game.write("maps/" + map + ".tmx", field.text()));
        const std::string walkFile = tempPath(map + ".walk"), report = tempPath(map + ".report");
        EXPECT_TRUE(writeTextFile(walkFile, walk));
        std::remove(report.c_str());
        // Each run a new game in a folder of its own.
        const std::string saves = saveDir(map + "-" + std::to_string(++runs));
        std::vector<std::string> args = {"--map", map, "--walk", walkFile, "--fast", "--report", report, "--save-dir", saves};
        args.insert(args.end(), extra.begin(), extra.end());
        Played run;
        run.status = runGame(args, &run.log, game.program());
        run.report = readFile(report);
        run.saves = saves;
        return run;
    }

    // The game with the test's fields among its maps.
    GameCopy game{"player-actions"};
    int runs = 0;
};

TEST_F(PlayerActionsRun, ACratePushedOntoTheSwitchRaisesItsBlock) {
    const Played run = play("e2e-crate",
                         {{2, "crate", 2, 5, 4}, {3, "behind", 0, 4, 4}, {5, "switch", 4, 6, 4},
                          {6, "block", 6, 10, 2, {{"flag", "5"}}}},
                         "goto behind\nhold Right 40\nwait 60\n");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(mapFlags(run.report).count(5), 1u) << run.report;
    const vec3 crate = placeOf(run.report, "crate"), pressed = placeOf(run.report, "switch");
    EXPECT_NEAR(crate.x, pressed.x, 0.1f) << run.report;
    EXPECT_NEAR(crate.z, pressed.z, 0.1f) << run.report;
    EXPECT_NEAR(placeOf(run.report, "block").y, kGround, 0.05f) << "risen out of the ground: " << run.report;
}

TEST_F(PlayerActionsRun, TheKeyOpensTheLockDoorThatStaysShutWithout) {
    struct Case {
        const char* walk;
        bool opens;
        const char* message;
    };
    const Case cases[] = {
        {"goto key\ntalk\ngoto door\npress Space\nwait 60\n", true, "-"},
        {"goto door\npress Space\nwait 60\n", false, "It's locked."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        const Played run = play("e2e-door", {{2, "key", 42, 4, 1}, {3, "door", 7, 8, 2}}, c.walk);
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(mapFlags(run.report).count(3), c.opens ? 1u : 0u) << run.report;
        EXPECT_EQ(reportValue(run.report, "message"), c.message) << run.report;
    }
}

TEST_F(PlayerActionsRun, LightingTheFireMakesItTheSavePoint) {
    const Played run = play("e2e-fire", {{4, "fire", 22, 6, 6}}, "goto fire\npress Space\nwait 60\n");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(mapFlags(run.report).count(4), 1u) << "lit: " << run.report;
    // The game saved with the fire's map as the place to come back to: continued, it
    // starts there rather than at home. The load screen takes its five seconds first.
    const std::string walk = tempPath("e2e-fire-again.walk"), again = tempPath("e2e-fire-again.report");
    ASSERT_TRUE(writeTextFile(walk, "wait 320\npress Space\nwait 30\n"));
    std::string log;
    ASSERT_EQ(runGame({"--continue", "--walk", walk, "--fast", "--report", again, "--save-dir", run.saves}, &log,
                      game.program()),
              0)
        << log;
    EXPECT_EQ(reportValue(readFile(again), "map"), "e2e-fire") << readFile(again);
}

TEST_F(PlayerActionsRun, ReadingASignShowsItsWords) {
    const Played run = play("e2e-sign", {{5, "sign", 18, 7, 6, {{"say", "Mind the anvil."}}}}, "goto sign\npress Space\nwait 30\n");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(reportValue(run.report, "message"), "Mind the anvil.") << run.report;
    EXPECT_EQ(mapFlags(run.report).count(5), 1u) << "read: " << run.report;
}

TEST_F(PlayerActionsRun, TheAxeFellsATree) {
    const Played run = play("e2e-tree", {{6, "axe", 44, 5, 4}, {7, "tree", 3, 10, 2}}, "goto axe\ntalk\nstrike tree\nwait 30\n");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(reportValue(run.report, "weapon"), "PickupAxe") << run.report;
    EXPECT_EQ(mapFlags(run.report).count(7), 1u) << "cut: " << run.report;
}

TEST_F(PlayerActionsRun, ABombStruckBesideThePlayerBurnsHim) {
    // A sword reaches it before it reaches him: no touch, only the blast.
    const Played run = play("e2e-bomb", {{2, "sword", 43, 3, 4}, {3, "bomb", 57, 9, 4}}, "goto sword\ntalk\nstrike bomb\nwait 60\n");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(reportValue(run.report, "health"), "2 4") << "the blast takes a heart: " << run.report;
}

// How much of the picture near the player is a letter's parchment.
size_t parchmentNearTheMiddle(const std::string& shot) {
    Picture picture;
    if (!picture.load(shot)) return 0;
    size_t n = 0;
    for (int y = picture.height / 4; y < picture.height * 3 / 5; ++y)
        for (int x = picture.width * 2 / 5; x < picture.width * 3 / 5; ++x) {
            const uint8_t* p = picture.at(x, y);
            n += p[0] > 170 && p[1] > 140 && p[2] > 90 && p[0] > p[2] + 40;
        }
    return n;
}

TEST_F(PlayerActionsRun, ACollectedLetterIsHeldUpForAllToSee) {
    // Shots over the second and a half the walk takes to reach it and hold it up.
    std::vector<std::string> shots, args;
    for (int frame = 250; frame <= 340; frame += 6) {
        shots.push_back(tempPath("e2e-letter-" + std::to_string(frame) + ".png"));
        args.insert(args.end(), {"--shot", std::to_string(frame) + ":" + shots.back()});
    }
    const Played run = play("e2e-letter", {{2, "letter1", 40, 5, 4}}, "goto letter1\nwait 120\n", args);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("Could not open IQM file"), std::string::npos) << run.log;
    size_t most = 0;
    for (const std::string& shot : shots) most = std::max(most, parchmentNearTheMiddle(shot));
    EXPECT_GT(most, 40u) << "the letter shows in the player's raised hands";
}

}  // namespace
