/*
 * Steers to one tile after another around the spawn point. pickPoint() sets both the point and its
 * pause, and continueMode() counts the pause down while the actor is stuck or has arrived, then
 * picks again.
 */
#include "RoamBehaviour.h"
#include "BehaviourDraws.h"
#include "world/TileMap.h"

uint8_t RoamBehaviour::neighbourCounter = 0;

namespace {
// Cell steps of the directions 1 north, 2 east, 3 south, 4 west.
constexpr int kStepX[] = {0, 1, 0, -1};
constexpr int kStepZ[] = {-1, 0, 1, 0};
}  // namespace

RoamBehaviour::RoamBehaviour(Actor* actor, float interval, float spread)
    : ActorBehaviour(actor), interval(interval), spread(spread) {}

void RoamBehaviour::start() {
    random.state = mapSeed(*actor);
    ActorBehaviour::start();
    lastPosition = actor->position;
    pickPoint();
    // Replaces the pause pickPoint() just set with a random share of interval, so roamers need not
    // set off together.
    timer = scaled(random, interval);
}

void RoamBehaviour::pickPoint() {
    // Stays the choice without a map or when the actor has strayed beyond kHomeRange.
    point = actor->spawnPosition;
    TileMap* map = actor->map;
    if (map && glm::distance(actor->position, actor->spawnPosition) <= kHomeRange) {
        TileMap::Cell cell = map->cellAt(actor->position);
        uint8_t level = map->tileAt(cell.x, cell.z).upper;
        int x = cell.x, z = cell.z;
        for (int k = 0; k < 4; ++k) {
            // The shared counter may wrap from 255 to 0 without breaking the cycle, since 256 is a
            // multiple of 4.
            int d = (k + neighbourCounter++) % 4;
            x = cell.x + kStepX[d];
            z = cell.z + kStepZ[d];
            if (map->tileAt(x, z).upper == level) break;
        }
        float t = map->data.tileSize;
        point = vec3(float(x) * t, actor->position.y, float(z) * t);
        if (glm::distance(point, actor->spawnPosition) > kHomeRange) point = actor->spawnPosition;
    }
    timer = around(random, interval, spread);
}

uint8_t RoamBehaviour::continueMode(float dt) {
    float moved = glm::distance(actor->position, lastPosition);
    lastPosition = actor->position;
    if (moved < dt) timer -= dt;
    vec3 left = point - actor->position;
    left.y = 0.0f;
    // Arrival means within two frames' walk: dt 0.02 at walkSpeed 3 gives 0.12. An actor standing
    // at its point loses dt here and above, so a drawn pause of 4 lasts about 2.
    if (glm::length(left) < dt * actor->walkSpeed * 2.0f) timer -= dt;
    if (timer <= 0.0f) pickPoint();
    steerTarget = point;
    return mode;
}
