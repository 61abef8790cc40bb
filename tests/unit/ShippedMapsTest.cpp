/*
 * Checks that the maps in the game's maps folder survive the editor and keep their key items on
 * all difficulties. Both tests list the .tmx files with shippedMaps() and read them through the
 * fixture's load(), which first copies a file into a temporary folder. One test exports each map
 * with the editor and compares tiles and objects with the original; the other loads it on
 * difficulties 2, 1 and 0 and compares the items found. The first needs the tiled program on the
 * command path.
 */
#include "support/TmxBuilder.h"
#include "core/Log.h"
#include "world/MapClasses.h"
#include "world/MapData.h"
#include "world/TMXLoader.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr int32_t kFirstWeaponClass = 42, kLastWeaponClass = 49;  // key, swords, axe, dress

std::vector<fs::path> shippedMaps() {
    std::vector<fs::path> maps;
    for (const auto& entry : fs::directory_iterator(fs::path(ORVATH_BIN_DIR) / "maps"))
        if (entry.path().extension() == ".tmx") maps.push_back(entry.path());
    return maps;
}

class ShippedMapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMessageBoxesEnabled(false);
        // An empty list would let both tests pass without checking a map. A failed ASSERT here
        // also skips the test body.
        ASSERT_FALSE(shippedMaps().empty());
    }
    // Loads a copy of the map from the temporary folder (the loader reads below the base path).
    bool load(const fs::path& file, MapData& data, uint8_t difficulty) {
        fs::path copy = fs::path(folder.path()) / "maps" / file.filename();
        fs::create_directories(copy.parent_path());
        // A map name is copied more than once in a test, as for the original and its resaved form,
        // hence the overwriting. Copying a file onto itself would be an error.
        if (file != copy) fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
        TMXLoader loader;
        loader.difficulty = difficulty;
        testing::internal::CaptureStdout();
        bool ok = loader.load(("maps/" + file.filename().string()).c_str(), data, 0);
        testing::internal::GetCapturedStdout();
        return ok;
    }
    TempDataFolder folder;
};
}  // namespace

// Saving a map in the editor renumbers tilesets; every object must keep its class.
TEST_F(ShippedMapsTest, EveryObjectKeepsItsClassAfterTheEditorSavesTheMap) {
    for (const fs::path& file : shippedMaps()) {
        MapData original;
        ASSERT_TRUE(load(file, original, 2)) << file;
        fs::path saved = fs::path(folder.path()) / "resaved" / file.filename();
        fs::create_directories(saved.parent_path());
        // The offscreen platform lets the editor run without a display, and the quotes keep paths
        // with spaces whole.
        std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map tmx '" + file.string() + "' '" +
                              saved.string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "the editor could not re-save " << file;
        MapData resaved;
        ASSERT_TRUE(load(saved, resaved, 2)) << saved;
        EXPECT_EQ(resaved.tiles, original.tiles) << file;
        // Must stop the test on a mismatch, since the loop below indexes both lists together.
        ASSERT_EQ(resaved.objects.size(), original.objects.size()) << file;
        for (size_t i = 0; i < original.objects.size(); ++i) {
            const MapObject &a = original.objects[i], &b = resaved.objects[i];
            std::string where = file.filename().string() + " object " + std::string(a.name.str(""));
            EXPECT_EQ(b.classIndex, a.classIndex) << where;
            EXPECT_EQ(b.flipX, a.flipX) << where;
            EXPECT_EQ(b.flipZ, a.flipZ) << where;
            EXPECT_EQ(b.x, a.x) << where;
            EXPECT_EQ(b.y, a.y) << where;
        }
    }
}

// A weapon, key or dress that the story needs must be there whatever the difficulty.
TEST_F(ShippedMapsTest, MissionItemsLieOnEveryDifficulty) {
    for (const fs::path& file : shippedMaps()) {
        std::map<std::string, int32_t> hardest;
        // Counts down so that difficulty 2 fills `hardest` first; the two easier loads are then
        // compared with it.
        for (int difficulty = 2; difficulty >= 0; --difficulty) {
            MapData data;
            ASSERT_TRUE(load(file, data, uint8_t(difficulty))) << file;
            // The key joins name and id, so two items with the same name stay separate entries and
            // losing one shows.
            std::map<std::string, int32_t> items;
            for (const MapObject& o : data.objects)
                if (o.classNumber() >= kFirstWeaponClass && o.classNumber() <= kLastWeaponClass)
                    items[std::string(o.name.str("")) + "#" + std::to_string(o.id)] = o.classNumber();
            if (difficulty == 2) hardest = items;
            EXPECT_EQ(items, hardest) << file << " on difficulty " << difficulty;
        }
    }
}
