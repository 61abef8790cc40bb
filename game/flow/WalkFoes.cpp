#include "WalkFoes.h"
#include "actors/Actor.h"
#include "core/Scene.h"
#include "world/MapClasses.h"
#include "world/TileMap.h"
#include <algorithm>
#include <cmath>

namespace {
// Above or below by more than this (a bird aloft, a monster on a ledge), it is out of the way.
constexpr float kSameGround = 1.0f;
}  // namespace

float WalkFoes::flatDistance(vec3 a, vec3 b) { return glm::length(vec2(a.x - b.x, a.z - b.z)); }

bool WalkFoes::withinReach(const MapEntity& thing, const TileMap& map, const MapEntity& player) {
    const float reach = std::max(thing.scale.x, thing.scale.z) * map.data.tileSize * 0.5f;
    return flatDistance(thing.position, player.position) <= reach + kStrikeReach;
}

const Actor* WalkFoes::atHand(const MapEntity* target, const TileMap& map, const MapEntity& player) {
    const Actor* nearest = nullptr;
    if (player.scene)
        for (Entity* e : player.scene->entities) {
            const auto* foe = dynamic_cast<const Actor*>(e);
            if (!foe || foe == target || !MapClasses::isMonster(foe->classId) || !isAlive(foe) || !isDrawable(foe) ||
                foe->isDefeated())
                continue;
            if (std::fabs(foe->position.y - player.position.y) > kSameGround || !withinReach(*foe, map, player)) continue;
            if (std::find(shrugging.begin(), shrugging.end(), foe) != shrugging.end()) continue;
            if (!nearest || flatDistance(foe->position, player.position) < flatDistance(nearest->position, player.position))
                nearest = foe;
        }
    // A fight goes on while blows tell; the count starts again with each one that does.
    if (!nearest || !(fought == nearest) || nearest->health < foughtHealth) {
        fought = nearest;
        foughtHealth = nearest ? nearest->health : 0;
        foughtFrames = 0;
        return nearest;
    }
    if (++foughtFrames <= kShrugFrames) return nearest;
    shrugging.push_back(fought);
    fought.reset();
    return nullptr;
}
