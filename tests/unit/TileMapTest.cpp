#include "core/Log.h"
#include "world/TileMap.h"
#include <gtest/gtest.h>

namespace {
// A map painted from a list of tiles, row by row.
void paint(TileMap& map, int width, int height, std::vector<MapTile> tiles) {
    map.data.width = uint8_t(width);
    map.data.height = uint8_t(height);
    map.data.tiles = std::move(tiles);
}

class TileMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMessageBoxesEnabled(false);
        testing::internal::CaptureStdout();
    }
    void TearDown() override { testing::internal::GetCapturedStdout(); }
    TileMap map;
};
}  // namespace

TEST_F(TileMapTest, HeightsOfTileShapes) {
    struct Case {
        MapTile tile;
        float fx, fz, height;
    };
    const Case cases[] = {
        {{1, 3, 3}, 0.5f, 0.5f, 1.5f},   // flat level 3
        {{1, 7, 0}, 0.2f, 0.7f, 0.3f},   // water
        {{0, 0, 0}, 0.5f, 0.5f, -1.0f},  // empty
        {{6, 2, 1}, 0.5f, 0.0f, 0.75f},  // ramp to the north: high end north
        {{6, 2, 1}, 0.5f, 1.0f, 0.0f},
        {{6, 2, 1}, 0.5f, 0.5f, 0.375f},
        {{7, 2, 1}, 1.0f, 0.5f, 0.75f},  // ramp to the east
        {{8, 2, 1}, 0.5f, 1.0f, 0.75f},  // ramp to the south
        {{9, 2, 1}, 0.0f, 0.5f, 0.75f},  // ramp to the west
        {{2, 3, 1}, 0.9f, 0.1f, 1.5f},   // corner: upper half north-east
        {{2, 3, 1}, 0.1f, 0.9f, 0.0f},
        {{2, 3, 1}, 0.5f, 0.5f, 1.5f},   // on the diagonal: upper
        {{3, 3, 1}, 0.9f, 0.9f, 1.5f},
        {{4, 3, 1}, 0.1f, 0.9f, 1.5f},
        {{5, 3, 1}, 0.1f, 0.1f, 1.5f},
        {{5, 3, 1}, 0.9f, 0.9f, 0.0f},
    };
    for (const Case& c : cases) {
        paint(map, 3, 3, std::vector<MapTile>(9, c.tile));
        EXPECT_FLOAT_EQ(map.cellHeight(1, 1, c.fx, c.fz), c.height) << c.tile.type << " " << c.fx << "," << c.fz;
        // heightAt agrees, also in the first row and column of the map.
        for (int cell : {0, 1}) {
            vec3 p(float(cell) * 2.0f - 1.0f + c.fx * 2.0f * 0.999f + 0.0005f, 0,
                   float(cell) * 2.0f - 1.0f + c.fz * 2.0f * 0.999f + 0.0005f);
            EXPECT_NEAR(map.heightAt(p), c.height, 0.01f) << c.tile.type << " cell " << cell;
        }
    }
}

TEST_F(TileMapTest, CellsAndClamping) {
    paint(map, 4, 3, std::vector<MapTile>(12, MapTile{1, 2, 2}));
    map.data.tiles[3] = {1, 5, 5};
    TileMap::Cell c = map.cellAt(vec3(6.9f, 0, -0.9f));
    EXPECT_EQ(c.x, 3);
    EXPECT_EQ(c.z, 0);
    EXPECT_TRUE(c.inside);
    EXPECT_FALSE(map.cellAt(vec3(8.5f, 0, 0)).inside);
    EXPECT_EQ(map.tileAt(40, -7).upper, 5);  // outside: the edge tile answers
    EXPECT_FLOAT_EQ(map.heightAt(vec3(100, 0, -100)), 3.0f);
    vec3 clamped = map.clampToMap(vec3(-50, 9, 50), 0.5f);
    EXPECT_FLOAT_EQ(clamped.x, -0.5f);
    EXPECT_FLOAT_EQ(clamped.z, 4.5f);
    EXPECT_FLOAT_EQ(clamped.y, 0.75f);
    vec3 corner = map.cellPoint(1, 1, 1.5f, 0.0f);
    EXPECT_FLOAT_EQ(corner.x, 2.99f);
    EXPECT_FLOAT_EQ(corner.z, 0.99f);
    EXPECT_EQ(directionVector(4), vec3(-1, 0, 0));
    EXPECT_EQ(directionVector(7), vec3(0));
}

TEST_F(TileMapTest, WallSliding) {
    // Level 1 at x = 0, level 3 at x = 1, a ramp at x = 2 (row 0), corner at row 1.
    paint(map, 3, 2, {{1, 1, 1}, {1, 3, 3}, {7, 3, 2}, {1, 1, 1}, {1, 1, 1}, {2, 3, 1}});
    vec3 from(0.2f, 0, 0), to(0.9f, 0, 0);
    vec3 r = map.slideAgainstWalls(from, to, 0.3f, 0.5f);
    EXPECT_FLOAT_EQ(r.x, 1.0f - 0.01f - 0.3f);
    // With a high enough step the way is open.
    EXPECT_EQ(map.slideAgainstWalls(from, to, 0.3f, 2.0f), to);
    // Ramps and corners never block.
    vec3 onHigh(2.0f, 1.5f, 0.0f);
    EXPECT_EQ(map.slideAgainstWalls(onHigh, vec3(2.9f, 1.5f, 0), 0.3f, 0.5f), vec3(2.9f, 1.5f, 0));
    EXPECT_EQ(map.slideAgainstWalls(vec3(2.2f, 0, 2.0f), vec3(2.9f, 0, 2.0f), 0.3f, 0.5f), vec3(2.9f, 0, 2.0f));
    // Sliding along z keeps the x motion: only the blocked axis is held.
    vec3 diagonal = map.slideAgainstWalls(vec3(2.0f, 0, 2.0f), vec3(2.1f, 0, 1.2f), 0.3f, 0.5f);
    EXPECT_FLOAT_EQ(diagonal.x, 2.1f);
    EXPECT_EQ(map.slideAgainstWalls(from, from, 0.3f, 0.5f), from);
}

TEST_F(TileMapTest, Flags) {
    map.setFlag(5, true);
    map.setFlag(5, true);
    EXPECT_EQ(std::count(std::begin(map.flags), std::end(map.flags), 5), 1);
    map.setFlag(5, false);
    EXPECT_FALSE(map.hasFlag(5));
    map.setFlag(0, true);
    EXPECT_FALSE(map.hasFlag(0));
    for (int n = 1; n <= 65; ++n) map.setFlag(uint8_t(n), true);
    EXPECT_TRUE(map.hasFlag(64));
    EXPECT_FALSE(map.hasFlag(65));
    map.setFlag(3, false);
    map.setFlag(65, true);
    EXPECT_TRUE(map.hasFlag(65));
    map.clearFlags();
    EXPECT_FALSE(map.hasFlag(1));
}

TEST_F(TileMapTest, AreaLookups) {
    paint(map, 8, 8, std::vector<MapTile>(64, MapTile{1, 1, 1}));
    MapObject exit;
    exit.kind = MapObject::kMapExit;
    exit.id = 4;
    exit.x = 2;
    exit.y = 3;
    exit.width = 2;
    exit.nameKey = 77;
    map.data.areas.push_back(exit);
    EXPECT_EQ(map.areaAt(vec3(6.0f, 0, 6.0f)), &map.data.areas[0]);
    EXPECT_EQ(map.areaAt(vec3(8.0f, 0, 6.0f)), nullptr);
    EXPECT_TRUE(map.isInsideArea(exit, vec3(3.2f, 0, 5.5f)));
    EXPECT_FALSE(map.isInsideArea(exit, vec3(3.05f, 0, 5.5f)));
    EXPECT_FALSE(map.isInsideArea(exit, vec3(3.05f, 0, 6.95f)));
    EXPECT_EQ(map.areaById(4), &map.data.areas[0]);
    EXPECT_EQ(map.areaByName(77), &map.data.areas[0]);
    EXPECT_EQ(map.areaByName(0), nullptr);

    MapObject east, west;
    east.x = 7;
    east.y = 3;
    west.x = 0;
    west.y = 4;
    map.data.objects = {east, west};
    EXPECT_EQ(map.objectInDirection(vec3(1, 0, 0)), &map.data.objects[0]);
    EXPECT_EQ(map.objectInDirection(vec3(-1, 0, 0)), &map.data.objects[1]);
}
