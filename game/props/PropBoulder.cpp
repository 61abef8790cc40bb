/*
 * Tunes a pushable prop to roll on and steers it. afterMove takes the distance covered since the
 * last call, both to spin the model and to notice a stall, and onCellEntered turns the slide at
 * corner tiles. previousPosition has to be stored last in afterMove, or the next distance would be
 * wrong.
 */
#include "PropBoulder.h"
#include "flow/Progress.h"
#include "world/TileMap.h"
#include <cmath>

namespace {
const PropLook kLook{0.8f, "models/boulder.iqm", "mats/rock.png", 1.0f, Collider::kMovable,
                     vec3(1.1f), vec3(0.0f, 0.6f, 0.0f), 2.0f, Shadow::kCircle};

// The diagonal normals of the corner tiles, types 2 to 5.
const vec3 kCornerNormals[4] = {{0.70711356f, 0.0f, -0.70711356f}, {0.70711356f, 0.0f, 0.70711356f},
                                {-0.70711356f, 0.0f, 0.70711356f}, {-0.70711356f, 0.0f, -0.70711356f}};

// Equal sizes go to the z axis, and a zero vector stays zero.
vec3 dominantAxis(vec3 v) {
    if (std::fabs(v.x) > std::fabs(v.z)) return vec3(v.x > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
    if (v.z == 0.0f) return vec3(0.0f);
    return vec3(0.0f, 0.0f, v.z > 0.0f ? 1.0f : -1.0f);
}
}  // namespace

void PropBoulder::start() {
    startPushable(kLook);
    collider->weight = 100.0f;
    modelOffset.y = 0.8f;
    stepHeight = 0.3f;
    slideSpeed = 6.0f;
    waterFloor = 0.0f;
    cellsPerPush = -1;
    uint8_t difficulty = progress().difficulty;
    impactDamage = difficulty == Progress::kRelaxed ? 1 : difficulty >= Progress::kBrutal ? 8 : 2;
    heightBlocks = false;
    hitRule = 2;
    previousPosition = position;
}

void PropBoulder::afterMove(float dt) {
    if (moving) {
        float a = glm::length(position - previousPosition);
        if (a > 0.0f) {
            // Any movement resets the count, so only more than 0.1 seconds without movement ends
            // the slide.
            stillTime = 0.0f;
        } else if ((stillTime += dt) > 0.1f) {
            stopSlide();
        }
        vec3 up(0.0f, 1.0f, 0.0f);
        // The axis lies flat, across the direction of travel. Without velocity it is up, since a
        // zero vector can't be normalized. The distance serves as the angle in radians.
        vec3 axis = glm::dot(moveVelocity, moveVelocity) > 0.0f ? glm::cross(glm::normalize(moveVelocity), up) : up;
        rotation = glm::angleAxis(-a, axis) * rotation;
    }
    if (levelUnder == MapTile::kWaterLevel && position.y < waterFloor) position.y = waterFloor;
    previousPosition = position;
}

void PropBoulder::onCellEntered(int cellX, int cellZ) {
    if (!map) return;
    const MapTile& tile = map->tileAt(cellX, cellZ);
    if (!tile.isCorner()) return;
    // Sliding along +x into the first corner type gives (0.29, 0, 0.71), whose larger part is z,
    // so the boulder turns to +z.
    slideDirection = dominantAxis(slideDirection - kCornerNormals[tile.type - MapTile::kCorner]);
    moving = true;
    thud();
}
