// The hand-made missions and world-map tables as built beside the game.
#include "SaveTestSupport.h"
#include "core/NameHash.h"
#include "flow/FixedText.h"
#include "flow/ProgressKeys.h"
#include "flow/WorldMap.h"
#include <map>
#include <set>

using namespace savetest;

namespace {
class GameData : public testing::Test {
protected:
    void SetUp() override {
        setMessageBoxesEnabled(false);
        setBasePath(ORVATH_BIN_DIR);
        // Discards missions an earlier test may have loaded from another base path. It comes after
        // setBasePath, so what is loaded from here on comes from the built data.
        unloadMissions();
        loadWorldMap(true);
    }
    void TearDown() override { setBasePath(""); }
};

// Every outdoor and indoor map of the world (far41 only ends the demo).
const char* const kMaps[] = {"home",      "north1",    "north2",  "nortow3",  "town",    "town2",  "hutsmith",
                             "hutstore",  "south0",    "south1",  "south4",   "timsmith", "far2",  "far3",
                             "far4",      "far6",      "mountain2", "mountain4", "cold3", "cold4",  "coldn",
                             "hot1",      "hot2",      "hotn",    "blacktotown", "black2", "black3", "black4",
                             "black5",    "tower1",    "tower3",  "tower32",  "towerf1", "towerf2", "towerf3",
                             "towerf4",   "towerf5"};
}  // namespace

TEST_F(GameData, MissionsFollowTheStory) {
    const char* story[] = {"awake", "sword", "chooks", "woodsmith", "axe",     "locksmith",
                           "key",   "power", "fury",   "dress",     "velmire", "ending"};
    // An ASSERT, because the loop below dereferences twelve missions. Their order matters too:
    // position i must hold the key hashed from story[i].
    ASSERT_EQ(12u, missionCount());
    for (uint8_t i = 0; i < 12; ++i) {
        const Mission* m = mission(i);
        EXPECT_EQ(nameHash(story[i]), m->key) << story[i];
        EXPECT_NE('\0', m->name[0]) << story[i];
        EXPECT_NE('\0', m->text[0]) << story[i];
        EXPECT_NE('\0', m->stub[0]) << story[i];
        // The sound is stored as a path relative to the data folder.
        EXPECT_TRUE(fs::exists(fs::path(ORVATH_BIN_DIR) / fixedText(m->sound))) << fixedText(m->sound);
    }
}

TEST_F(GameData, WorldMapHoldsEveryMapOnceWithItsLinks) {
    std::map<uint16_t, const WorldMapCell*> byKey;
    std::set<std::pair<int, int>> places;
    for (uint16_t i = 0; i < worldMapCellCount(); ++i) {
        const WorldMapCell* c = worldMapCell(i);
        // emplace reports false when the key is already there, so a map listed twice fails here,
        // as do two cells on the same square below.
        EXPECT_TRUE(byKey.emplace(c->key, c).second) << fixedText(c->name);
        EXPECT_TRUE(places.emplace(c->x, c->y).second) << fixedText(c->name);
        EXPECT_NE(0, environmentIcon(c->env)) << fixedText(c->name);
    }
    std::set<uint16_t> expected;
    for (const char* map : kMaps) expected.insert(nameHash(map));
    std::set<uint16_t> actual;
    for (auto& [key, cell] : byKey) actual.insert(key);
    // Comparing whole sets finds both a map without a cell and a cell for a map not in the list.
    EXPECT_EQ(expected, actual);
    for (auto& [key, c] : byKey) {
        // Home is where the chain of links begins, so its prev is not checked.
        if (key == nameHash("home")) continue;
        // Must precede the lookup below, since operator[] would insert a null pointer for an
        // unknown key.
        ASSERT_TRUE(byKey.count(c->prev)) << fixedText(c->name);
        const WorldMapCell* prev = byKey[c->prev];
        // Linked cells lie two squares apart per unit of px and py. A cell at x 4 with px -1 must
        // have its previous cell at x 2, as 2 - 4 = 2 * -1.
        EXPECT_EQ(prev->x - c->x, 2 * c->px) << fixedText(c->name);
        EXPECT_EQ(prev->y - c->y, 2 * c->py) << fixedText(c->name);
    }
}

TEST_F(GameData, WorldMapHidesEveryCollectableOnce) {
    // Multisets keep repeats, so a collectable hidden in two cells makes the comparison fail.
    std::multiset<uint16_t> dragons, coolers, pieces;
    for (uint16_t i = 0; i < worldMapCellCount(); ++i) {
        const WorldMapCell* c = worldMapCell(i);
        // A key of 0 means the cell hides nothing of that kind.
        if (c->dragon) dragons.insert(c->dragon);
        if (c->cooler) coolers.insert(c->cooler);
        if (c->collect) pieces.insert(c->collect);
    }
    // Eight dragons, and fifteen pieces: eight of the puzzle, four letters and three tri.
    std::multiset<uint16_t> expectedDragons, expectedPieces;
    char name[16];
    for (int i = 1; i <= 8; ++i) {
        snprintf(name, sizeof name, "dragon%d", i);
        expectedDragons.insert(nameHash(name));
        expectedPieces.insert(collectableKey("puzzle", i));
    }
    for (int i = 1; i <= 4; ++i) expectedPieces.insert(collectableKey("letter", i));
    for (int i = 1; i <= 3; ++i) expectedPieces.insert(collectableKey("tri", i));
    EXPECT_EQ(expectedDragons, dragons);
    EXPECT_EQ(expectedPieces, pieces);
    // Enough esky upgrades to reach the largest esky from level 0.
    EXPECT_EQ(9u, std::set<uint16_t>(coolers.begin(), coolers.end()).size());
    // Together with the set above, nine in total and nine distinct means that no cooler key is
    // used twice.
    EXPECT_EQ(9u, coolers.size());
    EXPECT_EQ(kFullCoolerCapacity, coolerCapacity(9));
}
