// Exits, map edges and trigger areas as the player walks into them.
#include "support/PlayerWorld.h"
#include "props/PropHut.h"
#include "world/MapObject.h"

namespace {
// Puts exits, triggers and a hut into the map data, then moves the player into them by direct
// calls or with held keys. Exits and the hut door report alike, by leaving the name of the target
// map in pendingMap; exits also fill exitDirection with the border and exitOffset with the
// player's cell inside the area. The map is named "here" so that an exit can lead back to the map
// it is on.
class PlayerAreasTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        map.data.name.set("here");
        frames(2);
    }
    // x and y are the lowest column and row of the area, and width and height count cells.
    MapObject area(int32_t kind, const char* name, int x, int y, int w, int h) {
        MapObject a;
        a.kind = kind;
        a.name.set(name);
        a.x = int16_t(x);
        a.y = int16_t(y);
        a.width = int16_t(w);
        a.height = int16_t(h);
        return a;
    }
};

struct BorderCase {
    const char* name;
    int x, y, w, h;
    // 1 is north, 2 east, 3 south and 4 west; 0 is an area that touches no border.
    uint32_t direction;
};
}  // namespace

TEST_F(PlayerAreasTest, AnExitOnABorderIsWalkedOffThroughIt) {
    const BorderCase cases[] = {
        {"west edge", 0, 6, 1, 3, 4},   {"east edge", 15, 6, 1, 3, 2},  {"north edge", 6, 0, 3, 1, 1},
        {"south edge", 6, 15, 3, 1, 3}, {"inside the map", 6, 6, 3, 3, 0},
    };
    for (const BorderCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapObject exit = area(MapObject::kMapExit, "next", c.x, c.y, c.w, c.h);
        // Stands the player in the area's last cell, so the offset has to be w - 1 and h - 1: the
        // west exit spans rows 6 to 8, and row 8 gives an offset of 0, 2.
        player->position = map.cellPoint(c.x + c.w - 1, c.y + c.h - 1, 0.5f, 0.5f);
        player->leaveBy(&exit);
        EXPECT_STREQ(player->pendingMap.str(""), "next");
        EXPECT_EQ(player->exitDirection, c.direction);
        EXPECT_EQ(player->exitOffset[0], c.w - 1);
        EXPECT_EQ(player->exitOffset[1], c.h - 1);
        EXPECT_EQ(player->currentArea, &exit);
        // currentArea points at the local exit, which ends with this pass of the loop.
        player->currentArea = nullptr;
    }
    // The capitals show that map names are compared without regard to case. pendingMap still holds
    // "next" from the loop, so leaveBy must also empty it.
    MapObject self = area(MapObject::kMapExit, "HERE", 6, 6, 3, 3);
    player->leaveBy(&self);
    EXPECT_TRUE(player->pendingMap.empty()) << "an exit to the map it is on asks for nothing";
}

TEST_F(PlayerAreasTest, WalkingIntoAnExitAreaAsksForItsMapWithTheOffset) {
    map.data.areas.push_back(area(MapObject::kMapExit, "next", 3, 0, 3, 3));
    player->position = map.cellPoint(4, 6, 0.5f, 0.5f);
    press(SDL_SCANCODE_UP);
    for (int i = 0; i < 120 && player->pendingMap.empty(); ++i) frames(1);
    release(SDL_SCANCODE_UP);
    EXPECT_STREQ(player->pendingMap.str(""), "next");
    // The player walks up column 4 and the area begins at column 3, hence 1.
    EXPECT_EQ(player->exitOffset[0], 1);
    EXPECT_EQ(player->exitDirection, 1u) << "the exit lies on the north border";
    // 1.5 units past the point where it stepped in, still inside the area.
    EXPECT_LT(player->position.z, map.cellPoint(4, 3, 0.5f, 0.0f).z - 1.4f);
    frames(60);
    EXPECT_LT(player->position.z, map.cellPoint(4, 0, 0.5f, 0.0f).z) << "walks on off the map by itself";
}

TEST_F(PlayerAreasTest, TheMapEdgeLeadsOnlyWhenHeadingOutThroughAnExit) {
    // Row -3 lies north of the map, whose first row is 0.
    player->position = map.cellPoint(4, -3, 0.5f, 0.5f);
    frames(1);
    EXPECT_TRUE(player->pendingMap.empty()) << "no north exit on this map";
    map.data.edgeExits[MapData::kNorth] = area(MapObject::kMapExit, "north", 3, 0, 3, 1);
    // The exit is there now and the player is still past the edge, so only the heading can hold
    // the request back.
    player->heading = vec3(1.0f, 0.0f, 0.0f);
    frames(1);
    EXPECT_TRUE(player->pendingMap.empty()) << "heading east past the north edge";
    press(SDL_SCANCODE_UP);
    frames(2);
    release(SDL_SCANCODE_UP);
    EXPECT_STREQ(player->pendingMap.str(""), "north");
    EXPECT_EQ(player->exitDirection, 1u);
}

TEST_F(PlayerAreasTest, ATriggerSetsItsFlagOnceAndASpawnAreaMovesTheSpawn) {
    MapObject trigger = area(MapObject::kTrigger, "bell", 6, 3, 2, 2);
    trigger.flag = 9;
    map.data.areas.push_back(trigger);
    map.data.areas.push_back(area(MapObject::kSpawn, "here", 9, 3, 3, 3));
    player->position = map.cellPoint(4, 4, 0.5f, 0.5f);
    // At 7 units a second, 30 frames cover 3.5 units or 1.75 cells, from 4.5 to 6.25 and so into
    // the trigger. The next 60 frames reach 9.75, inside the spawn area.
    hold(SDL_SCANCODE_RIGHT, 30);
    EXPECT_TRUE(map.hasFlag(9));
    hold(SDL_SCANCODE_RIGHT, 60);
    // The spawn moves to the middle of the area, cell (10, 4) of columns 9 to 11 and rows 3 to 5,
    // not to where the player entered.
    vec3 centre = map.cellPoint(10, 4, 0.5f, 0.5f);
    EXPECT_NEAR(player->spawnPosition.x, centre.x, 1e-4f);
    EXPECT_NEAR(player->spawnPosition.z, centre.z, 1e-4f);
}

TEST_F(PlayerAreasTest, WalkingNorthIntoAHutsFrontGoesInside) {
    // A hut of three by three cells around cell (8, 5), its door on the south face.
    MapObject record;
    record.kind = MapObject::kModel;
    // The record stores the class number less 2.
    record.classIndex = uint8_t(PropHut::kClass - 2);
    record.name.set("inside");
    record.x = 7;
    record.y = 4;
    record.size = 3;
    map.data.objects.push_back(record);
    auto* hut = place(new PropHut(), map.cellPoint(8, 5, 0.5f, 0.5f));
    hut->mapObject = &map.data.objects.back();
    map.data.objects.back().entity = hut;
    frames(1);
    ASSERT_TRUE(hut->collider);

    player->position = map.cellPoint(8, 10, 0.5f, 0.5f);
    press(SDL_SCANCODE_UP);
    for (int i = 0; i < 180 && player->pendingMap.empty(); ++i) frames(1);
    release(SDL_SCANCODE_UP);
    EXPECT_STREQ(player->pendingMap.str(""), "inside");

    // Without this the name from the front door would still be there and fail the check on the
    // back wall.
    player->pendingMap.set(nullptr);
    player->position = map.cellPoint(8, 1, 0.5f, 0.5f);
    hold(SDL_SCANCODE_DOWN, 90);
    EXPECT_TRUE(player->pendingMap.empty()) << "the back wall has no door";
}
