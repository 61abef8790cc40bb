/*
 * Keeps an item floating and turning over its spawn point and switches its sensor with its map
 * flag. start marks an item already taken as gone, and the first update then deactivates it, so
 * startPickup and render both check gone.
 */
#include "Pickup.h"
#include "world/EntityAxes.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <cmath>

namespace {
constexpr float kTwoPi = 6.2831855f;
}

Pickup::Pickup(int32_t classId) : Prop(classId) { shadowSize = 0.75f; }

void Pickup::start() {
    // The phase comes from the position, so neighbours differ: x 1, z 2 gives -8, wrapped to about
    // 4.57.
    float angle = std::fmod(position.z - position.x * 10.0f, kTwoPi);
    spinAngle = angle < 0.0f ? angle + kTwoPi : angle;
    if (map && mapObject->id && map->hasFlag(mapObject->id)) {
        retire();
        return;
    }
    Prop::start();
    setCollider(Collider::kSensor, vec3(0.0f), vec3(0.0f));
}

void Pickup::startPickup(const char* model, const char* texture, float scale) {
    Pickup::start();
    if (!gone) loadModel(model, texture, scale);
}

void Pickup::update(float dt) {
    if (gone) {
        setActive(false);
        return;
    }
    spinAngle += dt;
    position = spawnPosition + vec3(0.0f, 0.5f + 0.2f * std::sin(spinAngle), 0.0f);
    rotation = lookAlong(vec3(std::cos(spinAngle), 0.0f, std::sin(spinAngle)), rotation);
    uint16_t flag = mapObject->flag;
    // Flag 0 means always shown; 256 and above never match.
    bool show = flag == 0 || (map && flag < 256 && map->hasFlag(uint8_t(flag)));
    if (show == shown) return;
    shown = show;
    setCollider(shown ? Collider::kSensor : Collider::kOff, vec3(0.0f), vec3(0.0f));
}

void Pickup::render() {
    if (!shown || gone) return;
    // Carried in a hand there is no ground to cast a shadow on.
    if (map) MapEntity::render();
    drawModel();
}
