/*
 * Steers an actor to a map object: start picks the target and continueMode tests for arrival.
 */
#include "WalkBehaviour.h"
#include "actors/Actor.h"
#include "world/MapEntity.h"
#include "world/MapObject.h"
#include "world/TileMap.h"

WalkBehaviour::WalkBehaviour(Actor* actor, const MapObject* object) : ActorBehaviour(actor), object(object) {}

void WalkBehaviour::start() {
    ActorBehaviour::start();
    if (!object) {
        finish();
        return;
    }
    if (object->entity) {
        steerTarget = object->entity->position;
        return;
    }
    // Tile centres lie at whole multiples of t. With t = 2, x = 3 and width = 4 the middle is (3 -
    // 0.5 + 2) * 2 = 9.
    float t = actor->map ? actor->map->data.tileSize : 2.0f;
    steerTarget = vec3((float(object->x) - 0.5f + float(object->width) * 0.5f) * t, actor->position.y,
                       (float(object->y) - 0.5f + float(object->height) * 0.5f) * t);
}

uint8_t WalkBehaviour::continueMode(float) {
    // Follows an entity that moves during the walk.
    if (object && object->entity) steerTarget = object->entity->position;
    vec3 left = steerTarget - actor->position;
    left.y = 0.0f;
    // Compares squared lengths, so 1.8 means about 1.34 units.
    if (glm::dot(left, left) < kArrived) finish();
    return mode;
}
