// The player walks, climbs and falls as the keyboard drives it through the real frame.
#include "core/NameHash.h"
#include "objects/EffectPool.h"
#include "support/PlayerWorld.h"

namespace {
class PlayerMovementTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        frames(2);
        start = player->position;
    }
    // Paints every row of column x with the tile.
    void column(int x, MapTile tile) {
        for (int z = 0; z < map.data.height; ++z) map.data.tiles[size_t(x + z * map.data.width)] = tile;
    }
    vec3 start;
};
}  // namespace

TEST_F(PlayerMovementTest, WalkingASecondCoversTheWalkSpeed) {
    press(SDL_SCANCODE_RIGHT);
    frames(60);
    EXPECT_NEAR(player->position.x - start.x, 7.0f, 0.05f);
    EXPECT_NEAR(player->position.z, start.z, 1e-3f);
    release(SDL_SCANCODE_RIGHT);
    press(SDL_SCANCODE_DOWN);
    press(SDL_SCANCODE_LEFT);
    vec3 from = player->position;
    frames(31);
    // Two keys at once walk no faster than one; down is south (+z).
    vec3 walked = player->position - from;
    EXPECT_NEAR(glm::length(vec2(walked.x, walked.z)), 3.5f, 0.15f);
    EXPECT_LT(walked.x, -2.0f);
    EXPECT_GT(walked.z, 2.0f);
}

TEST_F(PlayerMovementTest, ARaisedColumnStopsTheWalk) {
    column(7, MapTile{MapTile::kFlat, 3, 3});
    hold(SDL_SCANCODE_RIGHT, 120);
    // Cell 7 begins at x = 13; the player keeps its half-unit radius off it.
    EXPECT_LT(player->position.x, 13.0f);
    EXPECT_GT(player->position.x, 12.0f);
    EXPECT_NEAR(player->position.y, 0.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, ARampRaisesThePlayerOneLevel) {
    column(6, MapTile{MapTile::kRampEast, 2, 1});
    for (int x = 7; x < 16; ++x) column(x, MapTile{MapTile::kFlat, 2, 2});
    hold(SDL_SCANCODE_RIGHT, 60);
    EXPECT_GT(player->position.x, 15.0f);
    EXPECT_NEAR(player->position.y, 0.75f, 0.01f);
}

struct FallCase {
    const char* name;
    bool lava;
    uint8_t health;
    uint8_t healthAfter;
};

TEST_F(PlayerMovementTest, FallingInCostsHealthAndReturnsToTheSafeCell) {
    const FallCase cases[] = {
        {"water with four half hearts leaves two", false, 4, 2},
        {"water with three half hearts kills", false, 3, 0},
        // Sinking, the lava surface burns the player once (its layer damage) before the fall costs four.
        {"lava burns and costs four", true, 8, 2},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Wide enough that the far shore never holds the sinking player back.
        for (int x = 7; x < 12; ++x) column(x, MapTile{MapTile::kFlat, MapTile::kWaterLevel, MapTile::kWaterLevel});
        map.data.layerOverrides[MapTile::kWaterLevel - 1] = c.lava ? nameHash("lava") : 0;
        player->respawn();
        player->health = c.health;
        player->corpseTimer = 0.0f;
        press(SDL_SCANCODE_RIGHT);
        bool vanished = false;
        
        // Until the fall is over: back on land, or dead.
        for (int i = 0; i < 120 && !player->inWater; ++i) frames(1);
        for (int i = 0; i < 240 && player->position.y < 0.0f && player->health > 0; ++i) {
            frames(1);
            vanished = vanished || !player->visible;
        }
        release(SDL_SCANCODE_RIGHT);
        frames(1);
        EXPECT_EQ(player->health, c.healthAfter);
        if (c.lava) {
            EXPECT_TRUE(vanished) << "lava swallows the player before it returns";
        }
        if (c.healthAfter == 0) {
            EXPECT_FALSE(player->visible);
            EXPECT_GT(player->corpseTimer, 2.0f);
            continue;
        }
        EXPECT_TRUE(player->visible);
        // Back on the last cell walked before the one at the shore.
        vec3 safe = map.cellPoint(5, 4, 0.5f, 0.5f);
        EXPECT_NEAR(player->position.x, safe.x, 1.1f);
        EXPECT_NEAR(player->position.z, safe.z, 0.1f);
        EXPECT_GE(player->position.y, -0.01f);
    }
}
