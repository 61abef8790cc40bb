// Falling into water, lava or a pit: the damage and the way back to the last safe cell.
#include "Player.h"
#include "core/GraphicsContext.h"
#include "core/NameHash.h"
#include "objects/EffectPool.h"
#include "render/Camera.h"
#include "scene/Collider.h"
#include "world/TerrainLayer.h"
#include "world/TileMap.h"

namespace {
// Handles a fall in two steps. onEnterWater turns the collider off and hides a player who lands in
// lava; onFellOut then takes the damage and undoes both, at the cell noteSafeCell stored or
// through respawn.
bool isLava(const TerrainLayer* layer) { return layer && layer->id == nameHash("lava"); }
}  // namespace

void Player::onFellOut() {
    promptTarget = nullptr;
    if (health == 0) return;
    uint8_t damage = levelUnder == MapTile::kWaterLevel && isLava(layerUnder) ? 4 : 2;
    // A single point left also counts as death: with damage 2, health 3 dies and health 4 goes on
    // with 2.
    if (health <= damage + 1) {
        health = 0;
        visible = false;
        deathEffects();
        return;
    }
    health = uint8_t(health - damage);
    if (GraphicsContext* graphics = GraphicsContext::instance()) graphics->blankFor(100);
    if (safeTile.valid() && map) {
        // Motion is cleared so that the falling speed is not carried to the safe cell.
        resetMotion();
        position = map->cellPoint(safeTile.x, safeTile.z, 0.5f, 0.5f);
    } else {
        respawn();
    }
    freshCollider();
    visible = true;
}

void Player::onEnterWater() {
    // A player already hidden, as after lava, gets no second splash or explosion.
    if (!visible) return;
    setCollider(Collider::kOff, vec3(0.0f), vec3(0.0f));
    if (isLava(layerUnder)) {
        visible = false;
        spawnEffect(this, EffectType::kExplosion, vec3(0.0f));
    } else {
        MapEntity::onEnterWater();
    }
    Camera::shakeActive(0.25f);
}
