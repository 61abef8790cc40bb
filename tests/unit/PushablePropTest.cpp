// Crates and boulders pushed along the grid: how far they go, what stops them and what
// they hold down.
#include "props/PropBlockRaise.h"
#include "props/PropBoulder.h"
#include "props/PropCrate.h"
#include "props/PropSwitch.h"
#include "support/PropWorld.h"

namespace {

const vec3 kEast(1.0f, 0.0f, 0.0f);

class PushablePropTest : public PropWorld {
protected:
    // Pushes and lets the block come to rest.
    bool shove(PushableProp* block, vec3 direction) {
        // With true the push takes effect at once; with false it has to be kept up, as the held
        // push test shows. The answer is kept before time runs on, so a caller learns whether the
        // push was accepted, not whether the block is still moving.
        bool taken = block->push(direction, true);
        run(1.5f);
        return taken;
    }
    // The cell index alone would also pass for a block stuck partway, so the position has to be
    // within 0.05 of the cell's own point as well.
    void expectInCell(const Entity* e, int x, int z) {
        TileMap::Cell c = cellOf(e);
        EXPECT_EQ(c.x, x);
        EXPECT_EQ(c.z, z);
        EXPECT_NEAR(e->position.x, cell(x, z).x, 0.05f);
        EXPECT_NEAR(e->position.z, cell(x, z).z, 0.05f);
    }
};

TEST_F(PushablePropTest, ACrateMovesOneCellPerPush) {
    PropCrate* crate = spawn<PropCrate>(3, 3, 10);
    EXPECT_TRUE(shove(crate, kEast));
    expectInCell(crate, 4, 3);
    EXPECT_TRUE(shove(crate, kEast));
    expectInCell(crate, 5, 3);
    EXPECT_TRUE(shove(crate, vec3(0, 0, 1)));
    expectInCell(crate, 5, 4);
}

TEST_F(PushablePropTest, AHeldPushStartsTheSlideOnlyAfterItsDelay) {
    PropCrate* crate = spawn<PropCrate>(3, 3, 10);
    // A held push is repeated every frame. Five frames fall short of the delay, and the three that
    // follow carry it past.
    for (int i = 0; i < 5; ++i) {
        crate->push(kEast, false);
        frame();
    }
    EXPECT_FALSE(crate->isSliding()) << "a tenth of a second has not passed";
    for (int i = 0; i < 3; ++i) {
        crate->push(kEast, false);
        frame();
    }
    EXPECT_TRUE(crate->isSliding());
    run(1.5f);
    expectInCell(crate, 4, 3);
}

TEST_F(PushablePropTest, ACrateRefusesAWallACrateAndABlock) {
    // The crate at (4, 3) gets one obstacle on each of three sides: the wall to the east, a crate
    // to the south and a raised block to the west.
    raise(5, 3, 2);
    PropCrate* crate = spawn<PropCrate>(4, 3, 10);
    EXPECT_FALSE(shove(crate, kEast)) << "a wall one level higher";
    expectInCell(crate, 4, 3);

    spawn<PropCrate>(4, 4, 11);
    EXPECT_FALSE(shove(crate, vec3(0, 0, 1))) << "another crate";
    expectInCell(crate, 4, 3);

    spawn<PropBlockRaise>(3, 3, 12, 40);
    map.setFlag(40, true);
    run(0.5f);
    // Only the resting place is checked here, not the answer of the push.
    shove(crate, -kEast);
    expectInCell(crate, 4, 3);
    map.setFlag(40, false);
    run(0.5f);
    EXPECT_TRUE(shove(crate, -kEast)) << "the block has sunk";
    expectInCell(crate, 3, 3);
}

TEST_F(PushablePropTest, ABoulderRollsUntilSomethingStopsIt) {
    // From column 2 the way is clear up to the crate in column 9, so the boulder should come to
    // rest in column 8. One shove runs 1.5 s, and the further two seconds let the long roll end.
    PropBoulder* boulder = spawn<PropBoulder>(2, 5, 10);
    spawn<PropCrate>(9, 5, 11);
    EXPECT_TRUE(shove(boulder, kEast));
    run(2.0f);
    EXPECT_FALSE(boulder->isSliding());
    TileMap::Cell c = cellOf(boulder);
    EXPECT_EQ(c.x, 8) << "it rolled through six cells to the crate";
    EXPECT_EQ(c.z, 5);

    raise(8, 9, 3);
    boulder->respawn();
    // Set after respawn(), so that this cell replaces whatever place the respawn gave it. The
    // boulder then rolls south from row 6 and has to stop in row 8, before the raised cell in row
    // 9.
    boulder->position = cell(8, 6);
    run(1.0f);
    EXPECT_TRUE(shove(boulder, vec3(0, 0, 1))) << "boulders ignore the height of the next cell";
    run(2.0f);
    EXPECT_EQ(cellOf(boulder).z, 8) << "the raised cell stopped it";
}

TEST_F(PushablePropTest, ARollingBoulderTurnsOnACorner) {
    // Tiles are stored row by row, so cell (6, 4) is at 6 + 4 * width, three cells east of the
    // boulder.
    map.data.tiles[size_t(6 + 4 * map.data.width)] = MapTile{MapTile::kCorner, 1, 1};
    PropBoulder* boulder = spawn<PropBoulder>(3, 4, 10);
    boulder->push(kEast, true);
    run(0.9f);
    EXPECT_EQ(boulder->slideDirection, vec3(0, 0, 1)) << "east onto a type 2 corner turns south";
}

TEST_F(PushablePropTest, ACrateOnASwitchHoldsItAndItsBlocksFollow) {
    // The switch's id, 21, is also the map flag it sets, and the block is given the same number as
    // the flag it follows. The flag is their only link here.
    PropSwitch* pressure = spawn<PropSwitch>(5, 3, 21);
    PropBlockRaise* block = spawn<PropBlockRaise>(8, 8, 30, 21);
    float ground = cell(8, 8).y;
    EXPECT_FALSE(pressure->isOn());
    EXPECT_LT(block->position.y, ground - 1.4f) << "down while the switch is off";
    EXPECT_EQ(block->collider->kind, Collider::kOff);

    PropCrate* crate = spawn<PropCrate>(4, 3, 10);
    shove(crate, kEast);
    run(2.0f);
    EXPECT_TRUE(pressure->isOn()) << "the crate rests on it";
    EXPECT_TRUE(map.hasFlag(21));
    EXPECT_NEAR(block->position.y, ground, 0.01f);
    EXPECT_EQ(block->collider->kind, Collider::kSolid);

    shove(crate, kEast);
    run(0.3f);
    EXPECT_FALSE(pressure->isOn()) << "off a moment after the crate left";
    EXPECT_FALSE(map.hasFlag(21));
    EXPECT_EQ(block->collider->kind, Collider::kOff) << "the block's collider goes at once";
}

// A map loaded with its switch's flag set (a solved puzzle, the crate put back on it) keeps the
// switch down through its first frames, before anything has touched it; with nothing there
// it lets go a moment later.
TEST_F(PushablePropTest, ASwitchDownFromItsFlagWaitsForWhatRestsOnIt) {
    // The flag has to be set before the switch is spawned: the switch reads it while being set up
    // and is on before any frame has run.
    map.setFlag(21, true);
    PropSwitch* pressure = spawn<PropSwitch>(5, 3, 21);
    EXPECT_TRUE(pressure->isOn());
    EXPECT_TRUE(map.hasFlag(21));
    run(0.3f);
    EXPECT_FALSE(pressure->isOn()) << "nothing rests on it";
    EXPECT_FALSE(map.hasFlag(21));
}

TEST_F(PushablePropTest, ABlockCarriesWhatStandsOnIt) {
    PropBlockRaise* block = spawn<PropBlockRaise>(6, 6, 30, 22);
    // The actor stands in the block's cell while the block is down, so the rising block has to
    // lift it.
    TestActor* hero = actorAt(cell(6, 6));
    run(0.5f);
    map.setFlag(22, true);
    run(1.0f);
    // The block's top is about 1.45 above its position.
    EXPECT_NEAR(hero->position.y, block->position.y + 1.45f, 0.1f) << "on top of the risen block";
    map.setFlag(22, false);
    run(1.0f);
    EXPECT_NEAR(hero->position.y, 0.0f, 0.05f) << "back on the ground";
}

TEST_F(PushablePropTest, ACrateThatFallsOffTheMapDropsBackWhereItStarted) {
    // An empty tile at (4, 3) makes a hole right beside the crate.
    map.data.tiles[size_t(4 + 3 * map.data.width)] = MapTile{};
    PropCrate* crate = spawn<PropCrate>(3, 3, 10);
    vec3 start = crate->position;
    // Pushed directly, since shove() would run 1.5 s and the respawn timer is to be read after 1.2
    // s.
    crate->push(kEast, true);
    run(1.2f);
    EXPECT_GT(crate->respawnTimer, 0.0f) << "it fell out";
    run(1.0f);
    EXPECT_NEAR(crate->position.x, start.x, 0.01f);
    EXPECT_GT(crate->position.y, 5.0f) << "dropping in from above";
    run(3.0f);
    EXPECT_NEAR(crate->position.y, start.y, 0.01f);
    // The crate has to be pushable again once it has landed.
    EXPECT_EQ(crate->collider->kind, Collider::kMovable);
}

}  // namespace
