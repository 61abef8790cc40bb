// A map placed in Tiled from the shipped objects tileset: the class Tiled gives each object
// (from its tile) is the class the game makes of it.
#include "support/GameCopy.h"
#include "support/GameRun.h"
#include "support/TempFiles.h"
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <tinyxml2.h>
#include <vector>

namespace {
const std::string kPlaced = std::string(ORVATH_FIXTURE_DIR) + "/tiled/placed.tmx";

// Tiled's export of the placed map; false when Tiled is not installed or fails.
bool tiledExport(const std::string& out, const char* options) {
    std::string command = "QT_QPA_PLATFORM=offscreen tiled " + std::string(options) + " --export-map tmx '" +
                          kPlaced + "' '" + out + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The class Tiled gives each tile object, sorted.
std::vector<std::string> tiledClasses(const std::string& file) {
    std::vector<std::string> classes;
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS) return classes;
    for (auto* g = doc.RootElement()->FirstChildElement("objectgroup"); g; g = g->NextSiblingElement("objectgroup"))
        for (auto* o = g->FirstChildElement("object"); o; o = o->NextSiblingElement("object"))
            if (o->Attribute("gid")) classes.push_back(o->Attribute("type") ? o->Attribute("type") : "");
    std::sort(classes.begin(), classes.end());
    return classes;
}

// The class of every thing but the player in a run's report, sorted.
std::vector<std::string> gameClasses(const std::string& report) {
    std::vector<std::string> classes;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key, name;
        words >> key >> name;
        if (key == "entity" && name != "-") classes.push_back(name);
    }
    std::sort(classes.begin(), classes.end());
    return classes;
}
}  // namespace

TEST(TiledPlacedMapRunTest, GameMakesTheClassTiledNames) {
    const std::string saved = tempPath("tiled_saved.tmx"), resolved = tempPath("tiled_resolved.tmx");
    if (!tiledExport(saved, "")) GTEST_SKIP() << "Tiled is not installed";
    ASSERT_TRUE(tiledExport(resolved, "--resolve-types-and-properties"));
    const std::vector<std::string> named = tiledClasses(resolved);
    ASSERT_EQ(named.size(), 5u);

    GameCopy copy("tiled_placed_game");
    ASSERT_TRUE(copy.write("maps/placed.tmx", readFile(saved)));
    const std::string report = tempPath("tiled_placed_report.txt");
    std::string log;
    ASSERT_EQ(runGame({"--map", "placed", "--fast", "--frames", "10", "--save-dir", saveDir("tiled_placed"),
                       "--report", report},
                      &log, copy.program()),
              0)
        << log;
    EXPECT_EQ(gameClasses(readFile(report)), named);
}
