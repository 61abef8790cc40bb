#pragma once
#include "MapEntityFactory.h"
#include <cstdint>
#include <memory>

class Scene;
class TileMap;

// Loads a map into a scene of its own, a few entities per step: the title screen's backdrop.
class MapPreloader {
public:
    static constexpr uint16_t kBatchSize = 5;

    MapPreloader(uint16_t mapNameKey, int flags);
    ~MapPreloader();
    MapPreloader(const MapPreloader&) = delete;
    MapPreloader& operator=(const MapPreloader&) = delete;

    // One load step while loading; true while still loading.
    bool advance();
    // Steps until the map is loaded or the load failed.
    void finish();
    // Unloads the map and stops being the current preloader.
    void release();

    Scene* scene() const { return ownScene.get(); }
    TileMap* tileMap() const { return map; }

private:
    std::unique_ptr<Scene> ownScene;
    TileMap* map;
    MapEntityFactory factory;
};

MapPreloader* currentPreloader();
