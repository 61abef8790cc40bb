/*
 * Starts a solid plank and puts it at the map's level 1 height.
 */
#include "PropBridge.h"
#include "world/TileMap.h"

namespace {
const PropLook kLook{1.1f, "models/plank.iqm", "mats/wooddarkb.png", 1.0f, Collider::kSolid, vec3(2.0f, 0.2f, 2.0f), vec3(0.0f, 2.0f, 0.0f), 2.0f, Shadow::kRectangle};
}

void PropBridge::start() {
    startWith(kLook);
    if (map) position.y = map->levelHeight(1);
    // Lifts the model by the same 2 units as the collider's offset.
    modelOffset = vec3(0.0f, 2.0f, 0.0f);
    collider->weight = 1000.0f;
    shadow->heightOffset = 0.02f;
}
