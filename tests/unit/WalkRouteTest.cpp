#include "core/Log.h"
#include "flow/WalkRoute.h"
#include "world/TileMap.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {
using Cells = std::vector<WalkPath::Cell>;

MapObject exitArea(int x, int z, int width, int height) {
    MapObject o;
    o.kind = MapObject::kMapExit;
    o.x = int16_t(x);
    o.y = int16_t(z);
    o.width = int16_t(width);
    o.height = int16_t(height);
    return o;
}

class WalkRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMessageBoxesEnabled(false);
        testing::internal::CaptureStdout();
        // Flat ground, 8 by 6, with a way out down the west edge (the column x = 0, rows 1..4).
        map.data.width = 8;
        map.data.height = 6;
        map.data.tiles.assign(48, {MapTile::kFlat, 2, 2});
        map.data.objects.push_back(exitArea(0, 1, 1, 4));
    }
    void TearDown() override { testing::internal::GetCapturedStdout(); }

    TileMap map;
};

bool entersColumn(const Cells& path, int x) {
    return std::any_of(path.begin(), path.end(), [x](WalkPath::Cell c) { return c.x == x; });
}
}  // namespace

// Arrived through the west exit, a walk up the map's west side must not step back into it:
// the shortest way along the edge would carry the walker off the map.
TEST_F(WalkRouteTest, KeepsOutOfExitsItIsNotHeadingFor) {
    Cells path;
    ASSERT_TRUE(WalkRoute::find(map, nullptr, {0, 4}, 1.0f, {0, 0, 1, 1}, path));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), (WalkPath::Cell{0, 0}));
    EXPECT_FALSE(entersColumn(Cells(path.begin(), path.end() - 1), 0));
}

TEST_F(WalkRouteTest, StillWalksIntoTheExitThatIsTheGoal) {
    Cells path;
    ASSERT_TRUE(WalkRoute::find(map, nullptr, {6, 3}, 1.0f, {0, 1, 1, 4}, path));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back().x, 0);
}
