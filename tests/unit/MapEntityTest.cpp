/*
 * Steps a MapEntity over tiny painted maps at 60 frames a second and checks falling, stepping,
 * damage, sliding, water and knock-back, then its collider defaults and respawn. Walker supplies
 * the wanted velocity and records the callbacks, while the fixture writes an environment with
 * plain, damaging, slippery and water layers. The movement tests paint the tiles first, then place
 * the walker and call update. SetUp changes process-wide settings, and TearDown resets sound, base
 * path and environments for the tests that follow.
 */
#include "support/TmxBuilder.h"
#include "audio/SoundSystem.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "world/Environment.h"
#include "scene/Collider.h"
#include "world/MapEntity.h"
#include "world/TileMap.h"
#include <gtest/gtest.h>

namespace {
// A walker that wants a fixed velocity and records what happens to it.
class Walker : public MapEntity {
public:
    Walker() : MapEntity(50) {}
    vec3 wantedVelocity(float) override { return wanted; }
    void onBlocked(vec3) override { ++blocked; }
    bool takeHit(Entity* source, float amount, float force) override {
        // Recorded without the knock-back, so the walker keeps pushing.
        (void)source;
        hits.push_back(amount);
        EXPECT_FLOAT_EQ(force, 1.0f);
        return true;
    }
    void onEnterWater() override {
        ++splashes;
        // Calls on to the base, so that counting splashes leaves its own handling of water in
        // place.
        MapEntity::onEnterWater();
    }
    vec3 wanted{0.0f};
    int blocked = 0, splashes = 0;
    std::vector<float> hits;
};

class MapEntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMessageBoxesEnabled(false);
        SoundSystem::get().setDisabled(true);
        folder.writeText("data/environment.xml", R"(<environment><layers>
  <layer id="ground"/><layer id="hot" damage="2"/><layer id="ice" slip="0.5"/><layer id="water"/>
 </layers><envs><env id="test" layer1="ground" layer2="ground" layer3="hot" layer4="ice"/></envs></environment>)");
        // Has to follow the write above, since it reads the environments anew from that file.
        reloadEnvironments();
        map.data.environment = nameHash("test");
        walker.map = &map;
    }
    void TearDown() override {
        SoundSystem::get().setDisabled(false);
        // Reset ahead of the reload, which would otherwise read this test's folder again.
        setBasePath("");
        reloadEnvironments();
    }
    // The tiles must number width * height, as 20 by 20 takes 400; nothing here checks it. Both
    // sizes are cut to 8 bits, so neither may exceed 255.
    void paint(int width, int height, std::vector<MapTile> tiles) {
        map.data.width = uint8_t(width);
        map.data.height = uint8_t(height);
        map.data.tiles = std::move(tiles);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) walker.update(kDt);
    }
    static constexpr float kDt = 1.0f / 60.0f;
    TempDataFolder folder;
    TileMap map;
    Walker walker;
};
}  // namespace

TEST_F(MapEntityTest, FallsWithCappedSpeedAndLands) {
    paint(1, 1, {{1, 1, 1}});
    walker.position = vec3(0, 5, 0);
    std::vector<float> speeds;
    // The limit of 200 frames ends the loop if the walker never lands.
    while (walker.position.y > 0.0f && speeds.size() < 200) {
        walker.update(kDt);
        speeds.push_back(walker.fallSpeed);
    }
    ASSERT_GE(speeds.size(), 3u);
    EXPECT_NEAR(speeds[0], 1.0f, 1e-4f);
    EXPECT_NEAR(speeds[1], 2.0f, 1e-4f);
    // Speed grows by 1 a frame, so the cap is met after about 20 frames and 210 / 60 = 3.5 units,
    // before the drop of 5 is over.
    for (float s : speeds) EXPECT_LE(s, 20.0f + 1e-4f);
    EXPECT_FLOAT_EQ(walker.position.y, 0.0f);
    walker.update(kDt);
    EXPECT_EQ(walker.fallSpeed, 0.0f);
    EXPECT_TRUE(walker.grounded);
    EXPECT_FLOAT_EQ(walker.position.y, 0.0f);
}

TEST_F(MapEntityTest, StepHeightDecidesBlocking) {
    // The second tile lies 0.75 higher. A step height of 0.5 is too small for it, while exactly
    // 0.75 is enough, so the limit is inclusive.
    for (auto [step, blocked] : {std::pair{0.5f, true}, {0.75f, false}}) {
        paint(2, 1, {{1, 1, 1}, {1, 2, 2}});
        Walker w;
        w.map = &map;
        w.stepHeight = step;
        w.wanted = vec3(3, 0, 0);
        for (int i = 0; i < 60; ++i) w.update(kDt);
        EXPECT_EQ(w.blocked > 0, blocked) << step;
        // Cells are 2 units wide and centred on even coordinates, so the second one begins at x =
        // 1.
        EXPECT_EQ(w.position.x > 1.0f, !blocked) << step;
        if (!blocked) {
            EXPECT_FLOAT_EQ(w.position.y, 0.75f);
        }
    }
}

TEST_F(MapEntityTest, DamagingWallsHitEveryFrame) {
    // The level 3 tile takes layer3, "hot" with damage 2. At speed 3 the wall's edge at x = 1 is
    // at most 20 frames away, which leaves plenty of the 60 for repeated hits.
    paint(2, 1, {{1, 1, 1}, {1, 3, 3}});
    walker.wanted = vec3(3, 0, 0);
    run(60);
    ASSERT_GT(walker.hits.size(), 10u);
    for (float h : walker.hits) EXPECT_FLOAT_EQ(h, 2.0f);
}

TEST_F(MapEntityTest, SlipperyGroundSlidesUpToTheCap) {
    // Level 4 takes the "ice" layer, and its top is 3 * 0.75 = 2.25, the height at which the
    // walker starts.
    paint(8, 1, std::vector<MapTile>(8, MapTile{1, 4, 4}));
    map.data.tiles[7] = {1, 5, 5};
    walker.position = vec3(0, 2.25f, 0);
    walker.wanted = vec3(20, 0, 0);
    walker.update(kDt);  // learns the layer under it
    float fastest = 0;
    for (int i = 0; i < 30; ++i) {
        walker.update(kDt);
        fastest = std::max(fastest, glm::length(walker.slideVelocity));
    }
    EXPECT_LE(fastest, 5.0f + 1e-4f);
    EXPECT_GT(fastest, 1.0f);
    walker.wanted = vec3(0);
    float before = walker.position.x;
    run(5);
    EXPECT_GT(walker.position.x, before);  // keeps sliding without wanting to
    run(200);
    EXPECT_LT(walker.position.x, 13.0f);  // the raised tile at x = 7 (from 13) stops the slide
}

TEST_F(MapEntityTest, WaterIsEnteredOnceAndLeftOnGround) {
    paint(2, 1, {{1, 7, 0}, {1, 1, 1}});
    walker.position = vec3(0, 2, 0);
    walker.waterFloor = -0.5f;
    run(120);
    // Two seconds cover the fall and a long stay in the water, so a callback in each wet frame
    // would show up here.
    EXPECT_EQ(walker.splashes, 1);
    EXPECT_TRUE(walker.inWater || walker.grounded);
    walker.position = vec3(2, 0, 0);
    run(2);
    EXPECT_FALSE(walker.inWater);
}

TEST_F(MapEntityTest, KnockbackOncePerHalfSecond) {
    paint(20, 20, std::vector<MapTile>(400, MapTile{1, 1, 1}));
    walker.position = vec3(10, 0, 10);
    walker.knockback(vec3(1, 0, 0), 1.0f);
    walker.knockback(vec3(0, 0, 1), 1.0f);
    // The walker turns against the push, so (1, 0, 0) gives (-1, 0, 0). The second call comes too
    // early and changes nothing.
    EXPECT_EQ(walker.heading, vec3(-1, 0, 0));
    EXPECT_FLOAT_EQ(walker.knockSpeed, 15.0f);
    run(1);
    EXPECT_GT(walker.position.x, 10.0f);
    EXPECT_FLOAT_EQ(walker.position.z, 10.0f);
    // With the frame before, 41 frames or about 0.68 seconds have passed, so a new push is
    // accepted again.
    run(40);
    EXPECT_EQ(walker.knockTime, 0.0f);
    walker.knockback(vec3(0, 0, 1), 1.0f);
    EXPECT_EQ(walker.heading, vec3(0, 0, -1));
}

TEST_F(MapEntityTest, NoGroundFallsOutAndPauses) {
    paint(1, 1, {{0, 0, 0}});
    walker.state = Entity::kRunning;
    walker.position = vec3(0, -1, 0);
    // The 9 units down to -10 take about 37 frames with the speed capped at 20, so 120 leave ample
    // room.
    run(120);
    EXPECT_LE(walker.position.y, -10.0f);
    EXPECT_EQ(walker.state, Entity::kPaused);
}

TEST_F(MapEntityTest, ColliderDefaultsAndSpawn) {
    walker.radius = 0.4f;
    // A zero size and offset ask for defaults from the radius: a cube of 2 * 0.4 = 0.8, raised by
    // 0.4 to stand on the entity's position.
    walker.setCollider(3, vec3(0), vec3(0));
    EXPECT_EQ(walker.collider->size, vec3(0.8f));
    EXPECT_EQ(walker.collider->offset, vec3(0, 0.4f, 0));
    walker.position = vec3(3, 0, 1);
    // Remembers the present position as the place respawn() returns to, so the walker has to be
    // placed before this call.
    walker.start();
    walker.position = vec3(9);
    walker.fallSpeed = 4;
    walker.respawn();
    EXPECT_EQ(walker.position, vec3(3, 0, 1));
    EXPECT_EQ(walker.fallSpeed, 0.0f);
    EXPECT_TRUE(walker.isType(1000));
    EXPECT_TRUE(walker.isType(100));
    EXPECT_FALSE(walker.isType(2000));
}
