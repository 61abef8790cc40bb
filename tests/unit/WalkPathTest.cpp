/*
 * Tests the path search on small maps drawn as text. Each test paints the fixture's map, may add
 * closed cells or objects, and then calls the fixture's find(), which builds a fresh WalkGrid from
 * the map's present state and runs WalkPath::find on it. The resulting path leaves out the start
 * cell and ends with the goal cell reached, so its size is the number of steps. Cells are (x, z),
 * with x the column in a row string and z the row.
 */
#include "core/Log.h"
#include "world/TileMap.h"
#include "world/WalkGrid.h"
#include "world/WalkPath.h"
#include <gtest/gtest.h>
#include <string>

namespace {
using Cells = std::vector<WalkPath::Cell>;

// A map drawn in text, one row a line: '1'..'5' flat levels, '~' water, '.' a hole,
// '>' a ramp rising east from level 1 to 2, '}' one from 2 to 3.
void paint(TileMap& map, const std::vector<std::string>& rows) {
    // The width comes from the first row alone, so there must be at least one row and all rows
    // must be equally long, or the tiles after a shorter or longer row shift sideways.
    map.data.width = uint8_t(rows[0].size());
    map.data.height = uint8_t(rows.size());
    map.data.tiles.clear();
    for (const std::string& row : rows)
        for (char c : row) {
            if (c >= '1' && c <= '5') map.data.tiles.push_back({MapTile::kFlat, uint8_t(c - '0'), uint8_t(c - '0')});
            else if (c == '~') map.data.tiles.push_back({MapTile::kFlat, MapTile::kWaterLevel, 0});
            else if (c == '>') map.data.tiles.push_back({MapTile::kRampEast, 2, 1});
            else if (c == '}') map.data.tiles.push_back({MapTile::kRampEast, 3, 2});
            else map.data.tiles.push_back({});
        }
}

class WalkPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMessageBoxesEnabled(false);
        // GoogleTest allows one stdout capture at a time, so TearDown has to end this one before
        // the next test starts its own.
        testing::internal::CaptureStdout();
    }
    void TearDown() override { testing::internal::GetCapturedStdout(); }

    // y is the walker's height at the start cell. The default 0 fits level 1; each further level
    // adds 0.75, so a start on level 2 has to pass 0.75.
    bool find(WalkPath::Cell from, WalkPath::Goal goal, Cells& out, float y = 0.0f) {
        WalkGrid grid(map);
        for (WalkPath::Cell c : closed) grid.close(c.x, c.z);
        return WalkPath::find(grid, from, y, goal, out);
    }

    TileMap map;
    Cells closed;
};

bool passes(const Cells& path, WalkPath::Cell cell) { return std::find(path.begin(), path.end(), cell) != path.end(); }

// Each cell of the path is one step from the one before.
bool isConnected(WalkPath::Cell from, const Cells& path) {
    for (WalkPath::Cell c : path) {
        // A sum of exactly 1 rules out diagonal steps, jumps and a cell repeated in place. An
        // empty path passes, so callers that need a path check for that separately.
        if (std::abs(c.x - from.x) + std::abs(c.z - from.z) != 1) return false;
        from = c;
    }
    return true;
}
}  // namespace

TEST_F(WalkPathTest, ClimbsACliffOnlyByItsRampButDropsFromIt) {
    paint(map, {"111222", "111222", "11>222"});
    Cells up;
    ASSERT_TRUE(find({0, 0}, {5, 0, 1, 1}, up));
    // The ramp at (2, 2) is the one link from level 1 up to level 2, so the way must detour
    // through row 2.
    EXPECT_TRUE(passes(up, {2, 2}));
    EXPECT_TRUE(isConnected({0, 0}, up));
    EXPECT_EQ(up.back(), (WalkPath::Cell{5, 0}));

    Cells down;
    ASSERT_TRUE(find({5, 0}, {0, 0, 1, 1}, down, 0.75f));
    // Straight along row 0 from x = 5 to x = 0 is five steps, with the drop between x = 3 and x =
    // 2. A detour by the ramp would take nine.
    EXPECT_EQ(down.size(), 5u) << "a drop is a step like any other";
}

TEST_F(WalkPathTest, WaterAndHolesStopTheWayAndABridgeCarriesOverWater) {
    paint(map, {"1~1", "1.1"});
    Cells path;
    EXPECT_FALSE(find({0, 0}, {2, 0, 1, 1}, path));
    EXPECT_TRUE(path.empty());

    MapObject bridge;
    bridge.classIndex = 17;  // class 19, a bridge
    bridge.x = 1;
    bridge.y = 0;
    // The bridge lies on the water cell (1, 0). The hole at (1, 1) stays impassable, so row 0 is
    // the only way across.
    map.data.objects.push_back(bridge);
    ASSERT_TRUE(find({0, 0}, {2, 0, 1, 1}, path));
    EXPECT_EQ(path, (Cells{{1, 0}, {2, 0}}));
}

TEST_F(WalkPathTest, GoesAroundClosedCellsAndIsShortest) {
    paint(map, {"111", "111", "111"});
    closed = {{1, 0}, {1, 1}};
    Cells path;
    ASSERT_TRUE(find({0, 0}, {2, 0, 1, 1}, path));
    // The way round is (0, 1), (0, 2), (1, 2), (2, 2), (2, 1), (2, 0). Closing (1, 2) as well
    // completes the wall and leaves no way.
    EXPECT_EQ(path.size(), 6u);
    EXPECT_TRUE(isConnected({0, 0}, path));
    EXPECT_FALSE(passes(path, {1, 1}));

    closed.push_back({1, 2});
    EXPECT_FALSE(find({0, 0}, {2, 0, 1, 1}, path));
}

TEST_F(WalkPathTest, AGoalRectangleEndsAtItsNearestCellAndTheStartMayBeInside) {
    paint(map, {"11111", "11111"});
    Cells path;
    ASSERT_TRUE(find({0, 1}, {3, 0, 2, 2}, path));
    EXPECT_EQ(path, (Cells{{1, 1}, {2, 1}, {3, 1}}));
    ASSERT_TRUE(find({4, 0}, {3, 0, 2, 2}, path));
    // Starting inside the goal counts as success with no steps, and the three cells left in path
    // by the search before must be gone.
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(find({9, 9}, {3, 0, 2, 2}, path)) << "a start off the map";
}

TEST_F(WalkPathTest, AGoalAtAHeightIsReachedOnItsOwnGroundNotBelowIt) {
    // A level 3 ledge east, climbed by two ramps; the goal spans both sides of its cliff.
    paint(map, {"11133", "11133", "1>}33"});
    // The goal covers columns 2 and 3 of rows 0 and 1: column 2 is level 1 at height 0, column 3
    // is level 3 at height 1.5. With atHeight set only column 3 counts, and the ramps in row 2
    // lead to (3, 1) first. Without it, (2, 0) is just two steps from the start.
    WalkPath::Goal goal{2, 0, 2, 2, true, 1.5f};
    Cells path;
    ASSERT_TRUE(find({0, 0}, goal, path));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), (WalkPath::Cell{3, 1})) << "the foot of the cliff at (2, 1) is not the ledge";
    goal.atHeight = false;
    ASSERT_TRUE(find({0, 0}, goal, path));
    EXPECT_EQ(path.back(), (WalkPath::Cell{2, 0}));
}
