/*
 * Loads small TMX maps from a temporary data folder and checks what the loader leaves behind. The
 * fixture puts a TileMap into an active scene with a factory that makes plain entities and a
 * listener that writes down its callbacks. loadAll writes the map file, requests it and steps the
 * load to its end. The tests then read the map's data, its entities, the journal and the captured
 * log. Journal and creation count run on over several loads within a test, while the log holds the
 * last one. Path lookup and the preloader are tested without the fixture.
 */
#include "support/TmxBuilder.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "core/Scene.h"
#include "scene/EntityContainer.h"
#include "world/MapCommand.h"
#include "world/EntityFactory.h"
#include "world/LoadFlags.h"
#include "world/MapEntity.h"
#include "world/MapEntityFactory.h"
#include "world/MapPaths.h"
#include "world/MapPreloader.h"
#include "world/TileMap.h"
#include "world/TileMapLoadListener.h"
#include <gtest/gtest.h>
#include <string>

namespace {
// Makes a plain map entity for every class, so placement can be checked.
class AnyFactory : public EntityFactory {
public:
    // Takes tile indices 0 to 61, which are classes 2 to 63. The sum is an int, so index 255 gives
    // 257 and is refused instead of wrapping round.
    bool accepts(uint8_t classIndex) const override { return classIndex + 2 < 64; }
    // Gid 3 is tile index 2, so it arrives here and becomes class 4. The factory keeps no pointer
    // to what it makes.
    MapEntity* create(uint8_t classIndex) override {
        ++created;
        return new MapEntity(classIndex + 2);
    }
    int created = 0;
};

// Appends every callback to one string, so a single comparison checks both which calls came and in
// what order.
class Listener : public TileMapLoadListener {
public:
    void mapUnloading() override { journal += "unloading;"; }
    void mapLoaded(const char* name) override { journal += std::string("loaded ") + name + ";"; }
    void mapLoadFailed(const char* name) override { journal += std::string("failed ") + name + ";"; }
    // The call is noted even when runs is false and the sequence is refused.
    bool runSequence(const MapObject& area) override {
        journal += "run " + std::to_string(area.id) + ";";
        return runs;
    }
    std::string journal;
    bool runs = true;
};

class MapLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some of these tests make loads fail, and a message box would hold up an unattended run.
        setMessageBoxesEnabled(false);
        scene.state = Scene::kActive;
        // The map is itself an entity of the scene, and the entities it loads are expected to join
        // that same scene.
        scene.add(&map);
        map.setFactory(&factory);
    }
    // Members die in reverse order: listener and factory before the map, the map before the scene.
    // Emptying the map and taking it out here means that nothing is left to unload by then.
    void TearDown() override {
        map.clear();
        scene.remove(&map);
    }
    // Requests the map and steps it to the end; returns the number of steps.
    int loadAll(const TmxBuilder& tmx, int flags = 0, uint16_t batch = 0) {
        // The file name is the same for each call, so a second load replaces the first file.
        tmx.write(folder.path(), "test");
        testing::internal::CaptureStdout();
        map.setBatchSize(batch);
        // Counts calls: the request is the first and every advanceLoad adds one, including the
        // last, which returns false. A refused request gives 1.
        int steps = 1;
        for (bool loading = map.requestLoad("maps/test.tmx", flags, &listener); loading; loading = map.advanceLoad())
            ++steps;
        log = testing::internal::GetCapturedStdout();
        return steps;
    }

    TempDataFolder folder;
    Scene scene;
    TileMap map;
    AnyFactory factory;
    Listener listener;
    std::string log;
};
}  // namespace

TEST_F(MapLoadTest, PhasesAndLogLines) {
    TmxBuilder tmx(3, 3);
    tmx.fill(2).object(R"(id="1" type="load" x="0" y="0")", {{"say", "hi"}});
    EXPECT_EQ(loadAll(tmx), 4);  // request with unload, build, create, notify
    EXPECT_EQ(map.phase(), TileMap::kLoaded);
    // The unloading call comes even though no map was loaded before, and the sequence runs after
    // the map is reported as loaded.
    EXPECT_EQ(listener.journal, "unloading;loaded maps/test.tmx;run 1;");
    const char* expected[] = {"\nLoad map requested maps/test.tmx...\n", "Loading map data...\n",
                              "Clearing meshes...\n", "Loading environment...\n",
                              "Loading additional layers...\n", "Building tiles 0 to 8...\n", "Tiles built\n",
                              "Building border...\n", "Loading entities...\n", "Notifying load listener...\n",
                              "Loading sequences...\n", "Running sequence 1...\n", "Map loaded.\n\n",
                              "Tile map loaded.\n"};
    // Each search starts where the previous line was found, so the lines must come in this order,
    // though other text may stand between them. The 3 x 3 map gives tiles 0 to 8.
    size_t at = 0;
    for (const char* line : expected) {
        size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " in\n" << log;
        at = found;
    }
    EXPECT_EQ(map.data.border, 4);  // no environment: border 4
    EXPECT_FALSE(map.advanceLoad());
}

TEST_F(MapLoadTest, FailuresAbort) {
    testing::internal::CaptureStdout();
    // One file has an unsupported extension, the other does not exist. Neither request has a
    // listener, so failing must work without one.
    EXPECT_FALSE(map.requestLoad("maps/none.png", 0, nullptr));
    EXPECT_FALSE(map.requestLoad("maps/none.tmx", 0, nullptr));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unsupported file format: maps/none.png\n"), std::string::npos);
    EXPECT_NE(out.find("Map load unsupported: maps/none.tmx\n"), std::string::npos);
    EXPECT_NE(out.find("Tile map aborted on phase 0\n"), std::string::npos);
    EXPECT_EQ(map.phase(), TileMap::kAborted);
}

// A map that cannot be read is never swapped in: the one in play stays with its entities
// and flags, and the listener hears of the failure once.
TEST_F(MapLoadTest, AnUnreadableMapLeavesTheMapInPlay) {
    TmxBuilder tmx(3, 3);
    tmx.fill(2).object(R"(id="1" gid="3" x="0" y="16")");
    loadAll(tmx);
    // A marker: unloading a map drops its flags, so finding flag 9 afterwards shows that this map
    // was not unloaded.
    map.setFlag(9, true);
    listener.journal.clear();
    // The file exists but its XML breaks off, so the load fails on reading and not on finding it.
    folder.writeText("maps/broken.tmx", "<map");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(map.requestLoad("maps/broken.tmx", 0, &listener));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Couldn't load map maps/broken.tmx\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Tile map aborted on phase 0\n"), std::string::npos) << out;
    EXPECT_EQ(listener.journal, "failed maps/broken.tmx;");
    // The abort is logged, yet the phase still describes the map in play. The fresh map below has
    // none to fall back on and ends up aborted.
    EXPECT_EQ(map.phase(), TileMap::kLoaded);
    EXPECT_FALSE(map.advanceLoad());
    EXPECT_STREQ(map.data.name.str(), "test");
    EXPECT_TRUE(map.hasFlag(9));
    ASSERT_EQ(map.data.objects.size(), 1u);
    EXPECT_TRUE(isAlive(map.data.objects[0].entity));

    TileMap fresh;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(fresh.requestLoad("maps/broken.tmx", 0, &listener));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(fresh.phase(), TileMap::kAborted);
}

TEST_F(MapLoadTest, BatchesOfFive) {
    TmxBuilder tmx(4, 4);
    tmx.fill(2);
    for (int i = 0; i < 11; ++i) tmx.object("id=\"" + std::to_string(i + 1) + "\" gid=\"3\" x=\"16\" y=\"16\"");
    // 11 objects in batches of 5 are made in three runs of 5, 5 and 1, each of which logs its own
    // line.
    loadAll(tmx, 0, 5);
    EXPECT_EQ(factory.created, 11);
    size_t runs = 0;
    for (size_t at = log.find("Loading entities"); at != std::string::npos; at = log.find("Loading entities", at + 1))
        ++runs;
    EXPECT_EQ(runs, 3u);
    for (const MapObject& o : map.data.objects) {
        ASSERT_NE(o.entity, nullptr);
        // Every entity needs its links set whichever batch made it: back to its map object, to the
        // map as map and owner, and to the map's scene.
        EXPECT_EQ(o.entity->mapObject, &o);
        EXPECT_EQ(o.entity->map, &map);
        EXPECT_EQ(o.entity->scene, &scene);
        EXPECT_EQ(o.entity->owner, &map);
    }
}

TEST_F(MapLoadTest, FlagsThreeMakePropsOnly) {
    TmxBuilder tmx(4, 4);
    tmx.fill(2)
        .object(R"(id="1" gid="3" x="16" y="16")")        // class 4: a prop
        .object(R"(id="2" gid="49" x="16" y="16")")       // class 50: a monster
        .object(R"(id="3" gid="25" x="16" y="16")")       // class 26: a townee
        .object(R"(id="4" type="load" x="0" y="0")", {{"say", "hi"}});
    // One flag drops the commands and with them the load sequence; the other leaves out the
    // monster and the townee. The factory is not even asked for those, hence one creation.
    loadAll(tmx, LoadFlags::kNoCommands | LoadFlags::kNoActors);
    EXPECT_EQ(factory.created, 1);
    EXPECT_NE(map.data.objects[0].entity, nullptr);
    // An object that is left out stays in the list with a null entity, so code that walks the
    // objects must check for it.
    EXPECT_EQ(map.data.objects[1].entity, nullptr);
    EXPECT_EQ(log.find("Loading sequences"), std::string::npos);
    EXPECT_TRUE(map.data.commands.empty());
}

TEST_F(MapLoadTest, PlacementOfTileObjects) {
    TmxBuilder tmx(8, 8);
    // The first gid below is 2147483648, the TMX bit for a horizontal flip, plus 3. The tile at
    // (4, 3) is raised because the middle of that object will stand on it.
    tmx.fill(2).tile(4, 3, 4).tile(2, 5, 9)
        // flipped horizontally, 3 x 3 cells, its bottom-left cell at (3, 4)
        .object(R"(id="1" gid="2147483651" x="48" y="80" width="48" height="48")")
        .object(R"(id="2" gid="3" x="32" y="96" rotation="90")")
        .object(R"(id="3" gid="3" x="32" y="96" rotation="180")", {{"hide", "1"}});
    loadAll(tmx);
    MapEntity* big = map.data.objects[0].entity;
    ASSERT_NE(big, nullptr);
    // 48 pixels are 3 cells of 16, and the flip shows as a negative x scale.
    EXPECT_EQ(big->scale, vec3(-3, 3, 3));
    // Moved one tile east and one north of (3, 4): the middle of the 3 x 3 block.
    EXPECT_FLOAT_EQ(big->position.x, 4 * 2.0f - 0.01f);
    EXPECT_FLOAT_EQ(big->position.z, 3 * 2.0f - 0.01f);
    EXPECT_FLOAT_EQ(big->position.y, 1.5f);  // the level-3 tile under the middle
    MapEntity* turned = map.data.objects[1].entity;
    // TMX turns a tile object about its bottom-left corner, so a quarter turn swings it one cell
    // south, which is 2 units: z goes from 9.99 to 11.99.
    EXPECT_FLOAT_EQ(turned->position.z, 5 * 2.0f - 0.01f + 2.0f);
    EXPECT_NEAR(glm::angle(turned->rotation), 1.5707964f, 1e-5f);
    MapEntity* hidden = map.data.objects[2].entity;
    // A half turn about the same corner moves it one cell west, from 3.99 to 1.99.
    EXPECT_FLOAT_EQ(hidden->position.x, 2 * 2.0f - 0.01f - 2.0f);
    EXPECT_EQ(hidden->state, Entity::kPaused);
    EXPECT_EQ(turned->state, Entity::kAdded);
    map.clear();
    EXPECT_TRUE(map.data.objects.empty());
}

TEST_F(MapLoadTest, NewRequestUnloadsTheOldMap) {
    TmxBuilder tmx(2, 2);
    tmx.fill(2).object(R"(id="1" gid="3" x="0" y="16")");
    loadAll(tmx);
    // The map itself and its one object.
    ASSERT_EQ(scene.entities.size(), 2u);
    map.setFlag(9, true);
    loadAll(tmx);
    EXPECT_EQ(factory.created, 2);
    EXPECT_FALSE(map.hasFlag(9));
    // No scene step has run since the unload, so the old entity's slot may still hold the
    // placeholder. Counting the list's size would include it.
    size_t live = 0;
    for (Entity* e : scene.entities) live += e != &kRemovedEntity;
    EXPECT_EQ(live, 2u);
}

TEST(MapPathTest, PathsFromNamesAndKeys) {
    EXPECT_EQ(mapPath("home"), "maps/home.tmx");
    EXPECT_EQ(mapPath("home.tmx"), "maps/home.tmx");
    EXPECT_EQ(mapPath("maps/home.tmx"), "maps/home.tmx");
    TempDataFolder folder;
    TmxBuilder(1, 1).write(folder.path(), "Town2");
    folder.writeText("maps/.hidden.tmx", "x");
    // The file is Town2 and the key comes from "town2": the lookup ignores case but returns the
    // path as the file is spelt.
    EXPECT_EQ(mapPathByHash(nameHash("town2")), "maps/Town2.tmx");
    // A key that matches no map gives an empty path, and .hidden.tmx does not answer to "hidden".
    EXPECT_EQ(mapPathByHash(nameHash("hidden")), "");
}

TEST(MapPreloaderTest, LoadsInItsOwnScene) {
    setMessageBoxesEnabled(false);
    TempDataFolder folder;
    TmxBuilder(3, 3).fill(2).write(folder.path(), "town");
    testing::internal::CaptureStdout();
    {
        MapPreloader preloader(nameHash("town"), 3);
        EXPECT_EQ(currentPreloader(), &preloader);
        // Takes the load to its end in one call, with no stepping by the test.
        preloader.finish();
        EXPECT_EQ(preloader.tileMap()->phase(), TileMap::kLoaded);
        EXPECT_EQ(preloader.tileMap()->data.width, 3);
        EXPECT_EQ(preloader.tileMap()->scene, preloader.scene());
        // Releasing ends its time as the current preloader at once, although the object lives on
        // to the end of the block.
        preloader.release();
        EXPECT_EQ(currentPreloader(), nullptr);
    }
    testing::internal::GetCapturedStdout();
}

TEST_F(MapLoadTest, LoadSequenceWithoutARunnerSaysSo) {
    // The listener refuses the sequence, and the log must then not claim that it ran.
    listener.runs = false;
    TmxBuilder tmx(3, 3);
    tmx.fill(2).object(R"(id="1" type="load" x="0" y="0")", {{"say", "hi"}});
    loadAll(tmx);
    EXPECT_EQ(log.find("Running sequence"), std::string::npos) << log;
    EXPECT_NE(log.find("Sequence 1 not run"), std::string::npos) << log;
}

TEST_F(MapLoadTest, EntitiesLivingOnElsewhereForgetTheUnloadedMap) {
    TmxBuilder tmx(2, 2);
    tmx.fill(2).object(R"(id="1" name="walker" gid="3" x="0" y="16")");
    loadAll(tmx);
    MapEntity* walker = map.data.objects[0].entity;
    ASSERT_NE(walker, nullptr);
    EXPECT_STREQ(walker->name, "walker");
    EntityContainer party;
    // From here the party holds the walker, so clearing the map does not destroy it.
    party.add(walker);  // leaves the scene, as a party member does
    map.clear();
    // The map's objects are gone, so the walker falls back to a shared empty object instead of
    // keeping a dangling pointer. Its name came from the old object and becomes null, and looking
    // up commands still works but finds none.
    EXPECT_EQ(walker->mapObject, &noMapObject());
    EXPECT_EQ(walker->name, nullptr);
    EXPECT_EQ(walker->findCommand(MapCommand::kSay), nullptr);
    walker->destroy();
    // The party has not been updated since, so the slot is still there and holds the placeholder.
    EXPECT_TRUE(party.children.size() == 1 && party.children[0] == &kRemovedEntity);
}
