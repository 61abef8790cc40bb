/*
 * Tests loading the world map table and looking up its cells. Each loading test writes
 * data/worldmap.xml into a scratch folder, calls loadWorldMap, and then reads the result through
 * free functions, by index or by position. Names in the table are held as hashes, so the expected
 * values are built with nameHash or collectableKey. Broken input must leave an empty table and
 * print a message.
 */
#include "SaveTestSupport.h"
#include "core/NameHash.h"
#include "flow/ProgressKeys.h"
#include "flow/WorldMap.h"

using namespace savetest;

namespace {
// The third entry repeats the name and position of the first under another tag, and the last has
// no attributes at all.
const char* kTable = R"(<map><objectgroup>
  <object id="4" name="town" x="8" y="14" prev="nortow3" px="-1" py="0" env="grassland" collect="Letter4"/>
  <object name="blacktotown" x="10" y="12" shortcut="true" env="black" dragon="dragon7" cooler="esky8"/>
  <extra name="town" x="8" y="14"/>
  <object/>
</objectgroup></map>)";
}

TEST(WorldMap, CellsCarryTheirAttributes) {
    ScratchFolder folder;
    folder.write("data/worldmap.xml", kTable);
    loadWorldMap(true);
    // All four children of the objectgroup become cells, whatever their tag is called, and in file
    // order.
    ASSERT_EQ(4u, worldMapCellCount());
    const WorldMapCell* town = worldMapCell(0);
    EXPECT_EQ(nameHash("town"), town->key);
    EXPECT_EQ(nameHash("nortow3"), town->prev);
    EXPECT_EQ(4, town->id);
    EXPECT_EQ(-1, town->px);
    // The table says "Letter4" with a capital, yet the key equals the one built from "letter" and
    // 4.
    EXPECT_EQ(collectableKey("letter", 4), town->collect);
    EXPECT_EQ(16, environmentIcon(town->env));
    EXPECT_FALSE(town->shortcut);
    const WorldMapCell* link = worldMapCell(1);
    EXPECT_TRUE(link->shortcut);
    EXPECT_EQ(nameHash("dragon7"), link->dragon);
    EXPECT_EQ(nameHash("esky8"), link->cooler);
    EXPECT_EQ(21, environmentIcon(link->env));
    // Attributes that are absent read as 0. Index 4 is one past the last cell and gives null.
    const WorldMapCell* bare = worldMapCell(3);
    EXPECT_EQ(0, bare->key);
    EXPECT_EQ(0, bare->x);
    EXPECT_EQ(0, bare->collect);
    EXPECT_EQ(nullptr, worldMapCell(4));
    EXPECT_EQ(town, worldMapCellAt(8, 14)) << "the first cell at a position";
    EXPECT_EQ(nullptr, worldMapCellAt(9, 14));
}

TEST(WorldMap, EnvironmentIcons) {
    const char* names[] = {"grassland", "forest", "snow", "hot", "cold", "black", "tower"};
    // The order of names matters: each one's index is added to 16, so "grassland" gives 16,
    // "black" 21 and "tower" 22. Unknown names and the key 0 give 0.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(16 + i, environmentIcon(nameHash(names[i]))) << names[i];
    EXPECT_EQ(0, environmentIcon(nameHash("lava")));
    EXPECT_EQ(0, environmentIcon(0));
}

struct BadWorldMap {
    const char* content;  // null: no file
    const char* message;
};

class BrokenWorldMap : public testing::TestWithParam<BadWorldMap> {};

TEST_P(BrokenWorldMap, IsReportedAndEmpty) {
    ScratchFolder folder;
    if (GetParam().content) folder.write("data/worldmap.xml", GetParam().content);
    testing::internal::CaptureStdout();
    loadWorldMap(true);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find(GetParam().message)) << out;
    EXPECT_EQ(0u, worldMapCellCount());
    // A cell without attributes would sit at (0, 0), so a null here also shows that no blank cell
    // was left behind.
    EXPECT_EQ(nullptr, worldMapCellAt(0, 0));
}

// The cases go one stage deeper each time: no file, no map element at the root, then a map without
// an objectgroup.
INSTANTIATE_TEST_SUITE_P(
    WorldMap, BrokenWorldMap,
    testing::Values(BadWorldMap{nullptr, "Couldn't load world map"},
                    BadWorldMap{"<objectgroup><object name=\"a\"/></objectgroup>", "Couldn't find valid map in file."},
                    BadWorldMap{"<map><object name=\"a\"/></map>", "Couldn't find valid objectgroup in file."}));
