/*
 * Builds small tile maps, draws them through OpenGL and checks the pixels read back. The fixtures
 * fill the tiles, apply an environment and build the meshes; a test then chooses a view and
 * projection, calls draw and samples the picture. The chunk test compares that picture with the
 * same meshes drawn whole, and later tests swap the environment on meshes already built.
 */
#include "support/GlTestContext.h"
#include "core/FrameClock.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "world/Environment.h"
#include "world/TileMap.h"
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {
using Rgba = GlTestContext::Rgba;
// Pure blue is neither greenish nor brownish, so a sample that misses the terrain fails both
// colour checks.
constexpr Rgba kSky{0, 0, 255, 255};

bool greenish(Rgba p) { return p.g > p.r && p.g > p.b; }
bool brownish(Rgba p) { return p.r > p.g && p.r > p.b; }

// 3 x 3 cells of grassland: level 1 (dirt) around one raised level-3 (grass) cell.
class TerrainDrawTest : public ::testing::Test {
protected:
    // Skipping in SetUp also keeps the test body from running, so tests can use gl without a null
    // check.
    void SetUp() override {
        gl = GlTestContext::get();
        if (!gl) GTEST_SKIP() << "no GL context";
        reloadEnvironments();
        // GoogleTest allows one stdout capture at a time, so this one has to be ended below before
        // another can begin.
        testing::internal::CaptureStdout();
        map.data.width = map.data.height = 3;
        map.data.tiles.assign(9, MapTile{1, 1, 1});
        // Index 4 is z * width + x = 1 * 3 + 1, the middle cell.
        map.data.tiles[4] = {1, 3, 3};
        map.terrain.applyEnvironment(findEnvironment(nameHash("grassland")));
        map.terrain.build(map);
        testing::internal::GetCapturedStdout();
    }
    void draw(const mat4& view, const mat4& projection) {
        gl->beginFrame(kSky);
        gl->graphics().viewMatrix = view;
        gl->graphics().projectionMatrix = projection;
        map.render();
    }
    GlTestContext* gl = nullptr;
    TileMap map;
};
}  // namespace

TEST_F(TerrainDrawTest, SurfacesWhereTheTilesSay) {
    // Straight down on the map: x right, z down the picture; 6 units across.
    mat4 view = glm::lookAt(vec3(2, 10, 2), vec3(2, 0, 2), vec3(0, 0, -1));
    // Looking straight down, the up vector has to be -z: lookAt cannot build a basis from an up
    // vector parallel to the view direction. The view spans -1 to 5 in x and z.
    draw(view, glm::ortho(-3.0f, 3.0f, -3.0f, 3.0f, 0.1f, 20.0f));
    const int mid = GlTestContext::kWidth / 2, edge = 4;
    EXPECT_TRUE(greenish(gl->readPixel(mid, mid))) << gl->readPixel(mid, mid);   // the raised grass cell
    EXPECT_TRUE(brownish(gl->readPixel(edge, edge))) << gl->readPixel(edge, edge);  // dirt around it
    EXPECT_TRUE(brownish(gl->readPixel(GlTestContext::kWidth - edge, mid))) << gl->readPixel(GlTestContext::kWidth - edge, mid);
}

TEST_F(TerrainDrawTest, WallsStandAtTheStep) {
    // From the south at ground height, looking north: the raised cell's south wall
    // fills the middle between heights 0 and 1.5; beside it the sky shows.
    mat4 view = glm::lookAt(vec3(2, 0.75f, 12), vec3(2, 0.75f, 0), vec3(0, 1, 0));
    // Level 3 stands (3 - 1) * 0.75 = 1.5 high, so an eye at 0.75 puts the middle pixel halfway up
    // the wall. Flat ground is seen edge-on in this level view and covers no area.
    draw(view, glm::ortho(-3.0f, 3.0f, -3.0f, 3.0f, 0.1f, 30.0f));
    const int mid = GlTestContext::kWidth / 2;
    Rgba wall = gl->readPixel(mid, mid);
    EXPECT_NE(wall, kSky);
    EXPECT_EQ(gl->readPixel(4, mid + 4), kSky) << "nothing stands beside the raised cell";
    EXPECT_EQ(gl->readPixel(mid, GlTestContext::kHeight - 3), kSky) << "nothing above the wall";
}

namespace {
// 40 x 40 cells of rolling levels: several chunks each way.
class TerrainChunkTest : public TerrainDrawTest {
protected:
    // Replaces the base SetUp without calling it, so the context check and the capture are
    // repeated here for the larger map.
    void SetUp() override {
        gl = GlTestContext::get();
        if (!gl) GTEST_SKIP() << "no GL context";
        reloadEnvironments();
        testing::internal::CaptureStdout();
        map.data.width = map.data.height = 40;
        map.data.tiles.assign(40 * 40, MapTile{1, 1, 1});
        // Rows are 40 long, which 7 does not divide, so the raised cells shift from row to row: x
        // = 0, 7, 14 in the first, x = 2, 9, 16 in the second.
        for (int i = 0; i < 40 * 40; i += 7) map.data.tiles[size_t(i)] = {1, 3, 3};
        map.terrain.applyEnvironment(findEnvironment(nameHash("grassland")));
        map.terrain.build(map);
        testing::internal::GetCapturedStdout();
    }
    // The picture of every terrain mesh drawn whole, as it was drawn before chunks.
    std::vector<Rgba> wholePicture(const mat4& view, const mat4& projection) {
        // Goes around map.render and hands the meshes straight to renderers, giving a reference
        // picture that owes nothing to chunk skipping.
        gl->beginFrame(kSky);
        gl->graphics().viewMatrix = view;
        gl->graphics().projectionMatrix = projection;
        std::vector<MeshRenderer> whole(TerrainMeshes::kMeshes);
        for (int i = 0; i < TerrainMeshes::kMeshes; ++i)
            if (!map.terrain.meshes[i].positions.empty()) whole[size_t(i)].draw(map.terrain.meshes[i], mat4(1.0f));
        return gl->readPixels();
    }
};
}  // namespace

TEST_F(TerrainChunkTest, ChunksOffScreenAreSkippedAndWhatShowsIsUnchanged) {
    struct Case {
        const char* what;
        mat4 view, projection;
        bool partial;
    };
    // The first two views take in a small part of the map and should skip most chunks; the last
    // spans -5 to 85 each way and should skip none.
    const Case cases[] = {
        {"straight down on a corner", glm::lookAt(vec3(6, 20, 6), vec3(6, 0, 6), vec3(0, 0, -1)),
         glm::ortho(-5.0f, 5.0f, -5.0f, 5.0f, 0.1f, 40.0f), true},
        {"slanted over a chunk edge", glm::lookAt(vec3(32, 12, 44), vec3(32, 0, 30), vec3(0, 1, 0)),
         glm::perspective(glm::radians(45.0f), 1.0f, 0.1f, 60.0f), true},
        {"the whole map", glm::lookAt(vec3(40, 60, 40), vec3(40, 0, 40), vec3(0, 0, -1)),
         glm::ortho(-45.0f, 45.0f, -45.0f, 45.0f, 0.1f, 100.0f), false},
    };
    for (const Case& c : cases) {
        // Both pictures go through beginFrame on the same context, so the reference is copied out
        // before the chunked draw starts.
        std::vector<Rgba> before = wholePicture(c.view, c.projection);
        draw(c.view, c.projection);
        EXPECT_EQ(gl->readPixels(), before) << c.what;
        // The drawn count is read after draw, so it belongs to this view; just the first mesh's
        // chunks are counted.
        const MeshChunks& chunks = map.terrain.chunks[0];
        ASSERT_GT(chunks.pieceCount(), 4u) << c.what;
        // Halving is integer division: of 25 pieces, fewer than 12 may be drawn.
        if (c.partial)
            EXPECT_LT(chunks.drawnCount(), chunks.pieceCount() / 2) << c.what;
        else
            EXPECT_EQ(chunks.drawnCount(), chunks.pieceCount()) << c.what;
    }
    // Changed terrain is cut again: a band levelled flat, so stale raised cells would show.
    for (int x = 0; x < 40; ++x) map.data.tiles[size_t(20 * 40 + x)] = {1, 1, 1};
    // Editing tiles leaves the built meshes as they were. Row 20 had raised cells at x = 5, 12,
    // 19, 26 and 33, so chunks kept from the first build would differ from the new whole picture.
    map.terrain.clear();
    map.terrain.build(map);
    std::vector<Rgba> before = wholePicture(cases[2].view, cases[2].projection);
    draw(cases[2].view, cases[2].projection);
    EXPECT_EQ(gl->readPixels(), before);
}

TEST_F(TerrainDrawTest, WallsTurnedFromTheSunAreNotBlack) {
    // One white layer everywhere, so only the light differs between ground and wall.
    TerrainLayer white;
    white.surface.set("mats/white.png");
    white.edge.set("mats/white.png");
    Environment plain;
    // The loop variable is a reference to the pointer, so this fills the slots themselves. They
    // hold the address of a local, which has to outlive the draws below.
    for (const TerrainLayer*& l : plain.layers) l = &white;
    map.terrain.applyEnvironment(&plain);
    const int mid = GlTestContext::kWidth / 2;
    // The weights add up to 1, so full white gives 255.
    auto luminance = [](Rgba p) { return 0.299f * p.r + 0.587f * p.g + 0.114f * p.b; };
    // The ground from straight above, then the raised cell's east face (away from the sun,
    // which stands in the west) from level with its middle.
    draw(glm::lookAt(vec3(2, 10, 2), vec3(2, 0, 2), vec3(0, 0, -1)), glm::ortho(-3.0f, 3.0f, -3.0f, 3.0f, 0.1f, 20.0f));
    Rgba ground = gl->readPixel(4, 4);
    draw(glm::lookAt(vec3(12, 0.75f, 2), vec3(0, 0.75f, 2), vec3(0, 1, 0)), glm::ortho(-3.0f, 3.0f, -3.0f, 3.0f, 0.1f, 30.0f));
    Rgba shaded = gl->readPixel(mid, mid);
    // Sky has a luminance of about 29, so a view that missed the wall would otherwise be measured
    // as if it were the wall.
    ASSERT_NE(shaded, kSky);
    EXPECT_GT(luminance(shaded), 0.5f * luminance(ground)) << "wall " << shaded << ", ground " << ground;
}

TEST_F(TerrainDrawTest, WaterMovesWithTheClock) {
    const TerrainLayer* water = findTerrainLayer(nameHash("water"));
    // A null here would go into all the layer slots below.
    ASSERT_NE(water, nullptr);
    Environment flooded;
    for (const TerrainLayer*& l : flooded.layers) l = water;
    map.terrain.applyEnvironment(&flooded);
    struct SetClock : FrameClock {
        uint32_t now = 0;
        uint32_t ticks() override { return now; }
    } clock;
    // The program clock is shared state and now points at a local, so it is reset once both
    // pictures are taken, before that local goes out of scope.
    FrameClock::setProgramClock(&clock);
    auto picture = [&](uint32_t ms) {
        clock.now = ms;
        draw(glm::lookAt(vec3(2, 10, 2), vec3(2, 0, 2), vec3(0, 0, -1)), glm::ortho(-3.0f, 3.0f, -3.0f, 3.0f, 0.1f, 20.0f));
        return gl->readPixels();
    };
    // Declarators are initialised left to right, so the picture at 1000 ms is drawn first. The
    // camera is the same in both, leaving the clock as the difference.
    std::vector<Rgba> before = picture(1000), later = picture(2500);
    FrameClock::setProgramClock(nullptr);
    size_t changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] == later[i] ? 0 : 1;
    // More than a tenth has to differ: of 4096 pixels, at least 410.
    EXPECT_GT(changed, before.size() / 10) << "ripples drift and glints come and go";
}
