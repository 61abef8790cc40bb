#pragma once
#include "render/MathTypes.h"
#include "scene/EntityRef.h"
#include <cstdint>
#include <vector>

class Actor;
class MapEntity;
class TileMap;

// The monsters a walker on its way to strike something meets: one close enough to strike is
// fought first, as a player would rather than walk into it and take the hit. One that has
// shrugged off blows for long (only another blade hurts it) is left alone for the rest of
// the step.
class WalkFoes {
public:
    // Within this of a thing's surface the sword reaches it.
    static constexpr float kStrikeReach = 1.4f;
    // A monster fought this long without a scratch is not hurt by what the walker holds.
    static constexpr uint32_t kShrugFrames = 600;

    // Apart on the ground, whatever the heights.
    static float flatDistance(vec3 a, vec3 b);
    static bool withinReach(const MapEntity& thing, const TileMap& map, const MapEntity& player);

    // Asked once a frame: the nearest monster other than the target within reach, or null.
    const Actor* atHand(const MapEntity* target, const TileMap& map, const MapEntity& player);

private:
    EntityRef<const Actor> fought;
    uint8_t foughtHealth = 0;
    uint32_t foughtFrames = 0;
    std::vector<EntityRef<const Actor>> shrugging;
};
