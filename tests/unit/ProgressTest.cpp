/*
 * Exercises the in-memory progress record and the keys used to look things up in it. Names are
 * hashed without regard to case into 16-bit keys, and flags, map states and visited maps are
 * stored and found by those keys. The cases also pin down the starting values, the way difficulty
 * and respawn rule limit one another, and the conversion of text and levels into collectable keys
 * and capacities. No files are touched here.
 */
#include "SaveTestSupport.h"
#include "core/NameHash.h"
#include "flow/ProgressKeys.h"

using namespace savetest;

TEST(Progress, ResetGivesTheStartingValues) {
    Progress r = fullRecord();
    r.reset();
    const uint8_t inventory[Progress::kInventorySize] = {1, 4, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, memcmp(inventory, r.inventory, sizeof inventory));
    EXPECT_TRUE(r.isFresh());
    EXPECT_TRUE(r.flags.empty());
    EXPECT_TRUE(r.mapStates.empty());
    EXPECT_EQ(1, r.difficulty);
    EXPECT_EQ(1, r.respawnRule);
    // Both lowest values start at 3, above the highest difficulty in use, 2, so the first save can
    // bring them down.
    EXPECT_EQ(3, r.lowestDifficulty);
    EXPECT_EQ(3, r.lowestRespawnRule);
}

TEST(Progress, FlagsAreSetOnceByKeyAndCleared) {
    Progress r;
    r.setFlag("Ogmaps", true);
    r.setFlag("OGMAPS", true);
    EXPECT_EQ(1u, r.flags.size());
    EXPECT_TRUE(r.hasFlag("ogmaps"));
    EXPECT_TRUE(r.hasFlag(nameHash("ogmaps")));
    r.setFlag("", true);
    // The cast selects the lookup by key instead of the lookup by name.
    EXPECT_FALSE(r.hasFlag(uint16_t(0)));
    r.setFlag("ogmaps", false);
    EXPECT_FALSE(r.hasFlag("ogmaps"));
    EXPECT_TRUE(r.flags.empty());
}

TEST(Progress, StoringMapStatesMovesThePlayerAndReplacesTheEntry) {
    Progress r;
    MapState a = makeState("north1", 1), b = makeState("north1", 50), t = makeState("town", 9);
    r.storeMapState("north1", a.state);
    r.storeMapState("town", t.state);
    EXPECT_EQ(nameHash("town"), r.currentMap);
    EXPECT_EQ(nameHash("north1"), r.previousMap);
    // Town is already the current map. Shifting current to previous without checking would lose
    // north1 here.
    r.storeMapState("town", t.state);
    EXPECT_EQ(nameHash("north1"), r.previousMap) << "storing the same map again keeps the previous one";
    r.storeMapState("north1", b.state);
    ASSERT_EQ(2u, r.mapStates.size());
    uint8_t out[MapState::kSize] = {};
    ASSERT_TRUE(r.loadMapState("NORTH1", out));
    EXPECT_EQ(0, memcmp(b.state, out, MapState::kSize));
    uint8_t untouched[MapState::kSize];
    // The fill pattern shows that a failed load leaves the caller's buffer alone.
    memset(untouched, 0xAB, sizeof untouched);
    EXPECT_FALSE(r.loadMapState("far2", untouched));
    EXPECT_EQ(0xAB, untouched[17]);
}

TEST(Progress, VisitedMapsAreCurrentPreviousOrStored) {
    Progress r;
    r.storeMapState("far2", makeState("far2", 0).state);
    // Storing far2 also made it current. Setting both map fields afterwards leaves its stored
    // state as the one reason it counts as visited.
    r.setCurrentMap("town");
    r.setPreviousMap("north2");
    for (const char* map : {"far2", "town", "north2"}) EXPECT_TRUE(r.visited(nameHash(map))) << map;
    EXPECT_FALSE(r.visited(nameHash("far3")));
    EXPECT_FALSE(r.visited(0));
}

TEST(Progress, InventoryWithNoHeartsComesBackWithTwo) {
    Progress r;
    const uint8_t empty[Progress::kInventorySize] = {0, 6, 10, 2, 43, 0, 0, 0};
    r.storeInventory(empty);
    uint8_t out[Progress::kInventorySize];
    r.loadInventory(out);
    // A first byte of 0 is loaded as 4, while the other bytes pass through, such as the 43.
    EXPECT_EQ(4, out[0]);
    EXPECT_EQ(43, out[4]);
}

struct CouplingCase {
    uint8_t difficulty, rule;
    bool difficultyLast;
    uint8_t expectedRule;
};

class DifficultyCoupling : public testing::TestWithParam<CouplingCase> {};

TEST_P(DifficultyCoupling, RespawnRuleFollowsTheDifficulty) {
    const CouplingCase& c = GetParam();
    Progress r;
    // One field is written directly and the other through its setter, so the setter under test has
    // to restore the pairing alone. Both orders must end in the same rule.
    if (c.difficultyLast) {
        r.respawnRule = c.rule;
        r.setDifficulty(c.difficulty);
    } else {
        r.difficulty = c.difficulty;
        r.setRespawnRule(c.rule);
    }
    EXPECT_EQ(c.difficulty, r.difficulty);
    EXPECT_EQ(c.expectedRule, r.respawnRule);
}

// Difficulty 2 lifts rule 0 to 1, and difficulty 0 lowers rule 2 to 0. Difficulty 1 leaves both 0
// and 2 as they are.
INSTANTIATE_TEST_SUITE_P(Progress, DifficultyCoupling,
                         testing::Values(CouplingCase{2, 0, true, 1}, CouplingCase{2, 0, false, 1},
                                         CouplingCase{0, 2, true, 0}, CouplingCase{0, 2, false, 0},
                                         CouplingCase{0, 1, true, 1}, CouplingCase{1, 0, true, 0},
                                         CouplingCase{1, 2, false, 2}, CouplingCase{2, 2, true, 2}));

TEST(Progress, NamesOfDifficultiesAndItems) {
    EXPECT_STREQ("Relaxed", difficultyName(0));
    EXPECT_STREQ("Brutal", difficultyName(2));
    EXPECT_STREQ("Unknown", difficultyName(3));
    EXPECT_STREQ("Unlocking", heldItemName(42));
    EXPECT_STREQ("VELMIRE", heldItemName(49));
    EXPECT_STREQ("?", heldItemName(41));
    EXPECT_STREQ("?", heldItemName(50));
}

TEST(ProgressKeys, CollectableTextIsCaseInsensitive) {
    uint16_t key = collectableKey("letter", 4);
    // The sum is computed as int, so the cast wraps it to 16 bits like the key.
    EXPECT_EQ(uint16_t(nameHash("collect") + nameHash("letter") + 4), key);
    EXPECT_EQ(key, collectableKeyFromText("letter4"));
    EXPECT_EQ(key, collectableKeyFromText("Letter4"));
    EXPECT_EQ(collectableKey("puzzle", 12), collectableKeyFromText("puzzle12"));
    // Only seven letters name the group.
    EXPECT_EQ(collectableKey("abcdefg", 1), collectableKeyFromText("abcdefghij1"));
}

TEST(ProgressKeys, CoolerCapacityReachesItsLimitAtLevelNine) {
    // Steps are 20 except for 30 at levels 1 and 6, and level 10 adds nothing to level 9.
    const int expected[] = {50, 80, 100, 120, 140, 160, 190, 210, 230, 250, 250};
    for (int level = 0; level <= 10; ++level) EXPECT_EQ(expected[level], coolerCapacity(level)) << level;
}
