#include "world/TileMap.h"
#include <gtest/gtest.h>

namespace {
class TerrainMeshesTest : public ::testing::Test {
protected:
    void build(int width, int height, std::vector<MapTile> tiles, uint8_t border = 0) {
        map.data.width = uint8_t(width);
        map.data.height = uint8_t(height);
        map.data.tiles = std::move(tiles);
        map.data.border = border;
        map.terrain.clear();
        map.terrain.build(map);
        if (border) map.terrain.buildBorder(map);
    }
    size_t faces(int mesh) const { return map.terrain.meshes[mesh].indices.size() / 3; }
    TileMap map;
};
}  // namespace

TEST_F(TerrainMeshesTest, SingleTileWithBorderBuildsSeventeenSquared) {
    build(1, 1, {{1, 2, 2}}, 4);
    const Mesh& level2 = map.terrain.meshes[1];
    EXPECT_EQ(level2.positions.size(), 17u * 17u * 4u);
    EXPECT_EQ(faces(1), 17u * 17u * 2u);
    float lo = 1e9f, hi = -1e9f;
    for (vec3 p : level2.positions) {
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
        EXPECT_FLOAT_EQ(p.y, 0.75f);
    }
    EXPECT_FLOAT_EQ(lo, -8 * 2.0f - 1.01f);
    EXPECT_FLOAT_EQ(hi, 8 * 2.0f + 1.01f);
    for (int m = 0; m < TerrainMeshes::kMeshes; ++m)
        if (m != 1) {
            EXPECT_TRUE(map.terrain.meshes[m].positions.empty()) << m;
        }
}

TEST_F(TerrainMeshesTest, FlatSurfaceCornersAndTextureCoordinates) {
    build(2, 1, {{1, 1, 1}, {1, 1, 1}});
    const Mesh& m = map.terrain.meshes[0];
    ASSERT_EQ(m.positions.size(), 8u);
    EXPECT_EQ(m.positions[4], vec3(2 - 1.01f, 0, -1.01f));
    EXPECT_EQ(m.positions[6], vec3(2 + 1.01f, 0, 1.01f));
    EXPECT_EQ(m.texCoords[4], vec2(1, 0));
    EXPECT_EQ(m.texCoords[6], vec2(2, 1));
    EXPECT_EQ(m.normals[5], vec3(0, 1, 0));
    EXPECT_TRUE(map.terrain.meshes[7].positions.empty());  // same level: no walls
}

TEST_F(TerrainMeshesTest, WallsWhereALevelStepsDown) {
    // A level-3 tile in the middle of level-1 ground: four walls, 0 up to 1.5.
    std::vector<MapTile> tiles(9, MapTile{1, 1, 1});
    tiles[4] = {1, 3, 3};
    build(3, 3, tiles);
    EXPECT_EQ(faces(2), 2u);
    const Mesh& walls = map.terrain.meshes[7 + 2];
    ASSERT_EQ(walls.positions.size(), 16u);
    for (size_t q = 0; q < 4; ++q) {
        vec3 n = walls.normals[q * 4];
        vec3 mid = (walls.positions[q * 4] + walls.positions[q * 4 + 2]) * 0.5f;
        // Each wall stands on the cell's edge and faces away from it.
        EXPECT_FLOAT_EQ(glm::dot(mid - vec3(2, 0.75f, 2), n), 1.0f);
        EXPECT_FLOAT_EQ(walls.positions[q * 4].y, 0.0f);
        EXPECT_FLOAT_EQ(walls.positions[q * 4 + 2].y, 1.5f);
    }
    EXPECT_EQ(walls.texCoords[0], vec2(0, 1));
    EXPECT_TRUE(map.terrain.meshes[7].positions.empty());
}

TEST_F(TerrainMeshesTest, CornerTilesAndRamps) {
    // Corner type 2 (upper 3, lower 1) beside a ramp up to the east.
    build(2, 1, {{2, 3, 1}, {7, 3, 2}});
    EXPECT_EQ(map.terrain.meshes[2].positions.size(), 3u + 4u);  // upper triangle + ramp
    EXPECT_EQ(map.terrain.meshes[0].positions.size(), 3u);       // lower triangle
    const Mesh& upperWalls = map.terrain.meshes[7 + 2];
    // Diagonal wall (4), the ramp's two sides (8), north and east walls of the corner's upper half (8).
    EXPECT_EQ(upperWalls.positions.size(), 4u + 8u + 8u);
    // The ramp rises from level 2 at its west edge to level 3 at its east edge.
    const Mesh& ramp = map.terrain.meshes[2];
    EXPECT_FLOAT_EQ(ramp.positions[3].y, 0.75f);
    EXPECT_FLOAT_EQ(ramp.positions[4].y, 1.5f);
    EXPECT_GT(ramp.normals[3].y, 0.0f);
    EXPECT_LT(ramp.normals[3].x, 0.0f);
    // An empty tile builds nothing; water builds at 0.3 in the water slot.
    build(2, 1, {{0, 0, 0}, {1, 7, 0}});
    EXPECT_TRUE(map.terrain.meshes[0].positions.empty());
    ASSERT_EQ(map.terrain.meshes[6].positions.size(), 4u);
    EXPECT_FLOAT_EQ(map.terrain.meshes[6].positions[0].y, 0.3f);
}
