// Doors and gates of the shipped maps, read by the game's loader and stood where the
// game stands them.
#include "core/Log.h"
#include "world/MapData.h"
#include "world/TMXLoader.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <utility>

namespace fs = std::filesystem;

namespace {
constexpr int32_t kLockDoor = 7, kDoor = 16, kGate = 17, kBlackGate = 25;

bool isDoorOrGate(int32_t c) { return c == kLockDoor || c == kDoor || c == kGate || c == kBlackGate; }

// Loads each .tmx file straight from the game's binary folder. The MapData sits behind a pointer,
// so a growing list moves the pointer and not the map.
std::vector<std::pair<std::string, std::unique_ptr<MapData>>> shippedMaps() {
    std::vector<std::pair<std::string, std::unique_ptr<MapData>>> maps;
    for (const auto& entry : fs::directory_iterator(fs::path(ORVATH_BIN_DIR) / "maps")) {
        if (entry.path().extension() != ".tmx") continue;
        auto data = std::make_unique<MapData>();
        TMXLoader loader;
        loader.difficulty = 2;  // every object
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. A map that fails
        // to load is reported and still joins the list.
        EXPECT_TRUE(loader.load(entry.path().c_str(), *data, 0)) << entry.path();
        maps.emplace_back(entry.path().stem().string(), std::move(data));
    }
    return maps;
}

// A door across a gap between walls: both cells beside it, along its face, are flat
// ground too high to step onto from its own.
bool shutsAGap(const MapData& data, const MapObject& o) {
    const int x = o.placedX(), z = o.placedZ();
    // Turns 1 and 3 count alike. A door at (4, 7) with no turn looks at cells (3, 7) and (5, 7);
    // turned once, at (4, 6) and (4, 8).
    const bool facesEastWest = o.quarterTurns % 2;  // turned a quarter, it runs north-south
    const int sides[2][2] = {{facesEastWest ? x : x - 1, facesEastWest ? z - 1 : z},
                             {facesEastWest ? x : x + 1, facesEastWest ? z + 1 : z}};
    const uint8_t own = data.tiles[size_t(z) * data.width + size_t(x)].upper;
    for (const auto& side : sides) {
        // A door at the map's edge has nothing beside it to close against, so a neighbour off the
        // map fails the check.
        if (side[0] < 0 || side[1] < 0 || side[0] >= data.width || side[1] >= data.height) return false;
        const MapTile& t = data.tiles[size_t(side[1]) * data.width + size_t(side[0])];
        // Water is a flat tile of level 7 whose surface lies low, so without the limit of 5 it
        // would pass for a high wall.
        if (t.type != MapTile::kFlat || t.upper > 5 || t.upper <= own) return false;
    }
    return true;
}
}  // namespace

class ShippedMapPlacement : public testing::Test {
protected:
    void SetUp() override { setMessageBoxesEnabled(false); }
};

TEST_F(ShippedMapPlacement, LockDoorsAndBlackGatesStandInTheGapsTheyShut) {
    int doors = 0;
    for (const auto& [name, data] : shippedMaps())
        for (const MapObject& o : data->objects) {
            if (o.classNumber() != kLockDoor && o.classNumber() != kBlackGate) continue;
            ++doors;
            EXPECT_TRUE(shutsAGap(*data, o)) << name << ": \"" << o.name.str() << "\" (id " << int(o.id)
                                             << ") at cell (" << o.placedX() << ", " << o.placedZ()
                                             << ") turned " << int(o.quarterTurns);
        }
    // Without this the test would pass when no such door was found at all.
    EXPECT_GT(doors, 0);
}

TEST_F(ShippedMapPlacement, NoTwoDoorsOrGatesStandOnOneCell) {
    for (const auto& [name, data] : shippedMaps()) {
        std::map<std::pair<int, int>, uint8_t> taken;
        for (const MapObject& o : data->objects) {
            if (!isDoorOrGate(o.classNumber())) continue;
            // emplace leaves an existing entry alone, so on a clash `other` still points to the
            // first object there and the message can name both ids.
            const auto [other, fresh] = taken.emplace(std::make_pair(o.placedX(), o.placedZ()), o.id);
            EXPECT_TRUE(fresh) << name << ": ids " << int(other->second) << " and " << int(o.id) << " both on cell ("
                               << o.placedX() << ", " << o.placedZ() << ")";
        }
    }
}
