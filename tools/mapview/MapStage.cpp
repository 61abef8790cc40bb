/*
 * Loads a map into a scene of its own and draws it on request. Loading runs to completion in one
 * call and ends with a single scene step; drawing only renders, so the entities don't advance
 * between pictures.
 */
#include "MapStage.h"
#include "core/Files.h"
#include "core/GraphicsContext.h"
#include "world/MapPaths.h"
#include <cstdio>

MapStage::MapStage() {
    scene.state = Scene::kActive;
    scene.add(&map);
    map.setFactory(&factory);
}

bool MapStage::load(const std::string& name) {
    const std::string path = hasExtension(name.c_str(), "tmx") ? name : mapPath(name.c_str());
    // The loop ending doesn't mean success, hence the phase test after it.
    for (bool loading = map.requestLoad(path.c_str(), 0, nullptr); loading; loading = map.advanceLoad()) {}
    if (map.phase() != TileMap::kLoaded) {
        fprintf(stderr, "mapview: %s did not load\n", path.c_str());
        return false;
    }
    // One step starts the placed entities, so they stand on the ground and draw.
    scene.update(0.0f);
    return true;
}

void MapStage::draw(GraphicsContext& graphics) {
    graphics.beginFrame();
    graphics.updateCameraMatrices();
    // Slots may be null or hold the removed marker, so both are ruled out before the entity is
    // used.
    for (Entity* e : scene.entities)
        if (e && e != &kRemovedEntity && isDrawable(e) && e->visible) e->render();
}
