// Maps that cannot be read or that name files outside the game, met in the real game: the
// map is named on screen and in the log once, and the game stays playable.
#include "support/GameCopy.h"
#include "support/GameRun.h"
#include "support/IqmFixtures.h"
#include "support/OrvathProcess.h"
#include "support/TempFiles.h"
#include "support/TmxBuilder.h"
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

struct GameResult {
    int status = -1;
    std::string log, report;
};

// Runs the copy of the game with these options, its own save folder and a report.
GameResult play(const GameCopy& copy, const std::string& name, std::vector<std::string> args) {
    const std::string dir = copy.folder() + "/" + name;
    mkdir(dir.c_str(), 0755);
    for (const std::string& a : {std::string("--fast"), std::string("--save-dir"), dir, std::string("--report"),
                                 dir + "/report"})
        args.push_back(a);
    OrvathProcess game;
    game.program = copy.program();
    GameResult run;
    if (!game.start(args)) return run;
    run.status = game.wait(180);
    run.log = game.log();
    run.report = readFile(dir + "/report");
    return run;
}

// The cell of the report's player position.
std::pair<int, int> playerCell(const std::string& report) {
    std::istringstream p(reportValue(report, "player"));
    float x = 0, y = 0, z = 0;
    p >> x >> y >> z;
    return {int(std::trunc(x / 2.0f + 0.5f)), int(std::trunc(z / 2.0f + 0.5f))};
}

struct Shares {
    float dark = 0.0f, brightMiddle = 0.0f;
};

Shares sharesOf(const std::string& file) {
    Picture picture;
    Shares s;
    if (!picture.load(file)) return s;
    size_t dark = 0, bright = 0, middle = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = picture.at(x, y);
            dark += p[0] + p[1] + p[2] < 30;
            if (std::abs(y - picture.height / 2) < picture.height / 10) {
                ++middle;
                bright += p[0] + p[1] + p[2] > 600;
            }
        }
    s.dark = float(dark) / float(picture.width * picture.height);
    s.brightMiddle = float(bright) / float(std::max<size_t>(middle, 1));
    return s;
}

// A meadow of 12 x 12 cells; the player starts in its middle.
TmxBuilder meadow() {
    TmxBuilder map(12, 12);
    map.property("env", "grassland").fill(3);
    return map;
}
}  // namespace

// Nothing to stand on: the map is named alone on the screen, then the title offers the
// game again, where a death and the opening crawl came before.
TEST(BrokenMapRun, AFirstMapThatCannotBeReadIsNamedThenTheTitleComes) {
    struct Fixture {
        const char* name;
        std::string text;
    };
    const Fixture fixtures[] = {
        {"empty", ""},
        {"garbage", "\x7f" "ELF garbage <<<>>> & not a map"},
        {"huge", TmxBuilder(256, 256).fill(3).text()},
        {"badbase64", meadow().dataAttributes("encoding=\"base64\"").rawData("AA*A").text()},
        {"badzlib", meadow().dataAttributes("encoding=\"base64\" compression=\"zlib\"").rawData("AQIDBAUGBwg=").text()},
        {"bigid", meadow().object(R"(id="256" name="wraps" type="trigger" x="0" y="0")").text()},
    };
    GameCopy copy("broken-first");
    for (const Fixture& f : fixtures) ASSERT_TRUE(copy.write(std::string("maps/") + f.name + ".tmx", f.text));
    for (const Fixture& f : fixtures) {
        const std::string path = std::string("maps/") + f.name + ".tmx";
        const std::string shot = copy.folder() + "/" + f.name + ".png";
        GameResult run = play(copy, f.name, {"--map", f.name, "--frames", "400", "--shot", "60:" + shot});
        ASSERT_EQ(run.status, 0) << f.name << "\n" << run.log;
        EXPECT_EQ(occurrences(run.log, "Load map requested " + path), 1u) << run.log;
        EXPECT_EQ(occurrences(run.log, "Couldn't start on map " + path + ": back to the title\n"), 1u) << run.log;
        const Shares notice = sharesOf(shot);
        EXPECT_GT(notice.dark, 0.9f) << f.name;
        EXPECT_GT(notice.brightMiddle, 0.002f) << f.name << ": the notice's letters";
        EXPECT_EQ(reportValue(run.report, "scene"), "ScreenTitle") << run.report;
        EXPECT_NE(reportValue(run.report, "options").find("Begin Game"), std::string::npos) << run.report;
    }
    // While it shows, the notice says which map.
    GameResult early = play(copy, "early", {"--map", "badzlib", "--frames", "60"});
    ASSERT_EQ(early.status, 0) << early.log;
    EXPECT_EQ(reportValue(early.report, "notice"), "The map maps/badzlib.tmx could not be loaded.") << early.report;
}

// Walking into an exit whose map is missing or broken: the player stays on the map, stands
// back from the exit, and is told once, though the key is held all along.
TEST(BrokenMapRun, AnExitToAMapThatCannotBeReadKeepsThePlayerBackFromIt) {
    struct Case {
        const char* key;
        const char* target;
        bool (*backFromExit)(std::pair<int, int> cell);
    };
    const Case cases[] = {
        {"Up", "broken", [](std::pair<int, int> c) { return c.second >= 2 && c.second < 12; }},
        {"Right", "missing", [](std::pair<int, int> c) { return c.first < 11 && c.first >= 0; }},
    };
    GameCopy copy("broken-exit");
    ASSERT_TRUE(copy.write("maps/broken.tmx", "<map"));
    TmxBuilder map = meadow();
    map.object(R"(id="1" name="broken" type="map" x="0" y="0" width="192" height="32")")
        .object(R"(id="2" name="missing" type="map" x="176" y="32" width="16" height="160")");
    ASSERT_TRUE(copy.write("maps/edge.tmx", map.text()));
    for (const Case& c : cases) {
        const std::string replay = copy.folder() + "/" + c.target + ".replay";
        ASSERT_TRUE(writeTextFile(replay, std::string("10 -\n400 ") + c.key + "\n"));
        const std::string shot = copy.folder() + "/" + c.target + ".png";
        GameResult run = play(copy, c.target, {"--map", "edge", "--replay", replay, "--shot", "410:" + shot});
        ASSERT_EQ(run.status, 0) << run.log;
        const std::string path = std::string("maps/") + c.target + ".tmx";
        EXPECT_EQ(occurrences(run.log, "Load map requested " + path), 1u) << run.log;
        EXPECT_EQ(occurrences(run.log, "Couldn't enter map " + path + ": staying on edge\n"), 1u) << run.log;
        EXPECT_EQ(reportValue(run.report, "map"), "edge") << run.report;
        EXPECT_EQ(reportValue(run.report, "message"), "The map " + path + " could not be loaded.") << run.report;
        EXPECT_TRUE(c.backFromExit(playerCell(run.report))) << run.report;
        EXPECT_LT(sharesOf(shot).dark, 0.5f) << c.target << ": the map shows again";
    }
}

// Names that reach outside the game's data are refused, naming the object, and lead nowhere.
TEST(BrokenMapRun, AMapsNamesOutsideTheGameDataAreRefused) {
    // A real model, outside the game's folder.
    const std::vector<uint8_t> model = fixtures::encode(fixtures::twoJointModel());
    const std::string outside = tempPath("outside.iqm");
    ASSERT_TRUE(writeTextFile(outside, std::string(model.begin(), model.end())));
    GameCopy copy("hostile");
    TmxBuilder map = meadow();
    map.property("music", "/etc/passwd")
        .object(R"(id="1" name="../../../../etc/passwd" type="map" x="0" y="0" width="192" height="32")")
        .object(R"(id="3" name="statue" type="model" x="64" y="96")", {{"model", outside}, {"texture", "../../x.png"}});
    ASSERT_TRUE(copy.write("maps/hostile.tmx", map.text()));
    const std::string replay = copy.folder() + "/up.replay";
    ASSERT_TRUE(writeTextFile(replay, "10 -\n300 Up\n"));
    GameResult run = play(copy, "run", {"--map", "hostile", "--replay", replay});
    ASSERT_EQ(run.status, 0) << run.log;
    const std::string why = " on maps/hostile.tmx: a map only names files inside the game's data\n";
    EXPECT_EQ(occurrences(run.log, "Refused model \"" + outside + "\" of object 3 \"statue\"" + why), 1u) << run.log;
    EXPECT_EQ(occurrences(run.log, "Refused texture \"../../x.png\" of object 3 \"statue\"" + why), 1u) << run.log;
    EXPECT_EQ(occurrences(run.log, "Refused exit \"../../../../etc/passwd\" of object 1" + why), 1u) << run.log;
    EXPECT_EQ(occurrences(run.log, "Refused music \"/etc/passwd\" of the map" + why), 1u) << run.log;
    EXPECT_EQ(occurrences(run.log, outside), 1u) << "only the refusal names the file\n" << run.log;
    EXPECT_EQ(occurrences(run.log, "Load map requested"), 1u) << run.log;
    EXPECT_EQ(reportValue(run.report, "map"), "hostile") << run.report;
}
