/*
 * Steps a map load inside a private scene and keeps a global pointer to the current preloader.
 */
#include "MapPreloader.h"
#include "MapPaths.h"
#include "TileMap.h"
#include "core/Scene.h"

namespace {
MapPreloader* current = nullptr;
}

MapPreloader* currentPreloader() { return current; }

MapPreloader::MapPreloader(uint16_t mapNameKey, int flags) : ownScene(std::make_unique<Scene>()), map(new TileMap()) {
    ownScene->state = Scene::kActive;
    ownScene->add(map);
    // A preloader made while another is current does not replace it, which is why release and the
    // destructor clear the pointer only when it is their own.
    if (!current) current = this;
    map->setFactory(&factory);
    map->requestLoad(mapPathByHash(mapNameKey).c_str(), flags, nullptr);
    map->setBatchSize(kBatchSize);
}

MapPreloader::~MapPreloader() {
    map->clear();
    ownScene->state = Scene::kEnded;
    ownScene->remove(map);
    delete map;
    ownScene.reset();
    if (current == this) current = nullptr;
}

// The phase is tested first, so a loaded map is not stepped again and finish can end.
bool MapPreloader::advance() { return map->phase() < TileMap::kLoaded && map->advanceLoad(); }

void MapPreloader::finish() {
    while (advance()) {}
}

void MapPreloader::release() {
    map->clear();
    if (current == this) current = nullptr;
}
