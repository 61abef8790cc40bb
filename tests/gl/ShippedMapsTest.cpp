// Every map we ship loads in the game scene on every setting, with the player placed on it.
#include "core/Files.h"
#include "core/Log.h"
#include "flow/Progress.h"
#include "flow/SaveFolder.h"
#include "support/GlTestContext.h"
#include "support/TextDefaults.h"
#include "support/TmxBuilder.h"
#include "world/MapEntity.h"
#include "world/OrvathGameScene.h"
#include "world/TileMap.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {
namespace fs = std::filesystem;

std::vector<std::string> shippedMaps() {
    std::vector<std::string> stems;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(ORVATH_BIN_DIR) / "maps"))
        if (entry.path().extension() == ".tmx") stems.push_back(entry.path().stem().string());
    std::sort(stems.begin(), stems.end());
    return stems;
}

TEST(ShippedMaps, EachLoadsOnEverySettingWithThePlayerOnIt) {
    ASSERT_NE(GlTestContext::get(), nullptr);
    TextDefaults textDefaults;
    // Saves go to a scratch folder; the maps and models are the built ones.
    TempDataFolder saves;
    setSaveFolder(saves.path());
    setBasePath(ORVATH_BIN_DIR);
    const std::vector<std::string> stems = shippedMaps();
    ASSERT_GE(stems.size(), 30u);
    for (const std::string& stem : stems)
        for (uint8_t difficulty : {Progress::kRelaxed, Progress::kIntended, Progress::kBrutal}) {
            SCOPED_TRACE(stem + " on setting " + std::to_string(difficulty));
            progress().reset();
            progress().setDifficulty(difficulty);
            auto scene = std::make_unique<OrvathGameScene>("maps/" + stem + ".tmx");
            scene->state = Scene::kActive;
            testing::internal::CaptureStdout();
            scene->start();
            for (int i = 0; i < 40 && scene->isLoading(); ++i) scene->update(1.0f / 60.0f);
            // A few frames of play: the map's own scripts and monsters start.
            for (int i = 0; i < 10; ++i) scene->update(1.0f / 60.0f);
            testing::internal::GetCapturedStdout();
            TileMap* map = scene->map();
            ASSERT_EQ(map->phase(), TileMap::kLoaded);
            EXPECT_EQ(scene->arrivalMap(), stem);
            const TileMap::Cell at = map->cellAt(scene->followPoint());
            EXPECT_TRUE(at.x >= 0 && at.z >= 0 && at.x < map->data.width && at.z < map->data.height)
                << at.x << ", " << at.z;
            scene.reset();
        }
    setSaveFolder("");
    progress().reset();
}
}  // namespace
