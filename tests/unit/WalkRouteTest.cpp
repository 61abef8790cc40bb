#include "core/Log.h"
#include "core/Scene.h"
#include "flow/WalkRoute.h"
#include "props/PropBlockLower.h"
#include "scene/Collider.h"
#include "world/MapEntity.h"
#include "world/TileMap.h"
#include <algorithm>
#include <array>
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

// A prop drawn three times its size (a hut) takes the cells its box covers, not only those
// of its size at one: a way along its wall would leave the walker rubbing on its corner.
TEST_F(WalkRouteTest, WalksRoundASolidPropAtTheSizeItStands) {
    map.data.width = 12;
    map.data.height = 8;
    map.data.tiles.assign(96, {MapTile::kFlat, 2, 2});
    MapEntity hut(9);
    hut.position = map.cellPoint(5, 3, 0.5f, 0.5f);
    hut.scale = vec3(3.0f);
    hut.setCollider(Collider::kSolid, vec3(2.1f, 1.0f, 0.6f), vec3(0.0f));
    Scene scene;
    scene.entities.push_back(&hut);

    const WalkRoute::Span span = WalkRoute::taken(map, *hut.collider);
    EXPECT_EQ((std::array{span.low.x, span.high.x, span.low.z, span.high.z}), (std::array{4, 6, 3, 3}));
    Cells path;
    EXPECT_FALSE(WalkRoute::find(map, &scene, {1, 3}, 1.0f, {4, 3, 1, 1}, path));
    ASSERT_TRUE(WalkRoute::find(map, &scene, {1, 3}, 1.0f, {7, 3, 1, 1}, path));
    for (WalkPath::Cell c : path) EXPECT_FALSE(c.z == 3 && c.x >= 4 && c.x <= 6) << c.x;

    // Turned a quarter, its length lies north to south.
    hut.rotation = glm::angleAxis(glm::radians(90.0f), vec3(0.0f, 1.0f, 0.0f));
    const WalkRoute::Span turned = WalkRoute::taken(map, *hut.collider);
    EXPECT_EQ((std::array{turned.low.x, turned.high.x, turned.low.z, turned.high.z}), (std::array{5, 5, 2, 4}));
}

// A stream between two banks, crossed only on a block raised in it: the block's top is
// ground, a step down from the banks; sunk (its box off), the water is in the way again.
TEST_F(WalkRouteTest, CrossesWaterOnARaisedBlockAndNotOnASunkOne) {
    map.data.width = 7;
    map.data.height = 3;
    map.data.tiles.assign(21, {MapTile::kFlat, 3, 3});
    for (int z = 0; z < 3; ++z) map.data.tiles[size_t(z) * 7 + 3] = {MapTile::kFlat, MapTile::kWaterLevel, 0};
    PropBlockLower block;
    block.position = map.cellPoint(3, 1, 0.5f, 0.5f);
    block.position.y = map.heightAt(block.position);
    block.setCollider(Collider::kSolid, vec3(2.0f, 0.9f, 2.0f), vec3(0.0f, 1.0f, 0.0f));
    Scene scene;
    scene.entities.push_back(&block);

    Cells path;
    ASSERT_TRUE(WalkRoute::find(map, &scene, {1, 1}, 1.5f, {5, 1, 1, 1}, path));
    EXPECT_TRUE(std::find(path.begin(), path.end(), WalkPath::Cell{3, 1}) != path.end());
    block.collider->kind = Collider::kOff;
    EXPECT_FALSE(WalkRoute::find(map, &scene, {1, 1}, 1.5f, {5, 1, 1, 1}, path));
}
