/*
 * Places a readable scroll by the word in its map object's name: "table" lifts it onto a table,
 * "ground news" gives it the news texture, and anything else leaves it plain on the ground.
 */
#include "PropScroll.h"
#include "core/NameHash.h"
#include "flow/Missions.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <cmath>

namespace {
constexpr const char* kModel = "models/scroll.iqm";
}

void PropScroll::start() {
    radius = 1.0f;
    Prop::start();
    const vec3 up(0.0f, 1.0f, 0.0f);
    float size = 1.9f;
    if (mapObject->nameKey == nameHash("table")) {
        // Lying on the table of its cell; the word only placed it there.
        loadModel(kModel, "mats/scroll.png", 0.6f);
        size = 2.0f;
        // The placing word is cleared from both the map object and the entity, so it no longer
        // serves as a name.
        mapObject->name = MapName();
        mapObject->nameKey = 0;
        name = nullptr;
        position += vec3(0.4f, 1.0f, -0.4f);
        rotation = glm::angleAxis(0.5f, up) * rotation;
    } else {
        bool news = mapObject->nameKey == nameHash("ground news");
        loadModel(kModel, news ? "mats/scroll-news.png" : "mats/scroll.png", 0.7f);
        // The angle comes from the id, within one radian either way, so a scroll lies the same way
        // on each visit.
        rotation = glm::angleAxis(std::sin(float(mapObject->id) * 0.1f), up) * rotation;
    }
    setCollider(Collider::kSensor, vec3(size), vec3(0.0f, size * 0.5f, 0.0f));
    // Comes last so that the spawn point includes the shift onto the table.
    setSpawn(position);
}

void PropScroll::read() {
    if (map) readNews(map->data.name.str(""));
}
