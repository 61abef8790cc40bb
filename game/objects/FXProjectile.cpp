/*
 * Flies a shot straight ahead and turns it into a blast on higher ground or on what it strikes.
 * resume picks the map whose heights update checks as the shot moves; ground and entity impacts
 * both end in impactAt, which tells the blast whom to spare.
 */
#include "FXProjectile.h"
#include "EffectPool.h"
#include "FXBlast.h"
#include "actors/Actor.h"
#include "audio/SoundSystem.h"
#include "world/EntityAxes.h"
#include "world/TileMap.h"

namespace {
constexpr float kSpeed = 15.0f;
constexpr float kSpin = 100.0f;
constexpr int32_t kGrassClass = 21;
// A hit from afar counts double towards the player's combo.
constexpr uint8_t kHitPoints = 2;
}  // namespace

FXProjectile::FXProjectile(const Look& look) : look(look) {}

void FXProjectile::start() {
    setSensor(vec3(1.8f), vec3(0.0f), 10.0f);
    setModel(look.model, 1.0f, look.texture, "shaders/standard.dsh");
    scale = vec3(0.7f);
    damage = look.damage;
    // At kSpeed, a shot that meets nothing covers about 150 units.
    lifetime = 10.0f;
}

void FXProjectile::resume() {
    SoundSystem::get().playSoundAt(look.sound, position, 1.0f);
    position += vec3(0, 0.5f, 0);
    Entity* from = source();
    // With no map, update skips its ground check.
    map = isActor(from) ? mapOf(from) : nullptr;
}

void FXProjectile::update(float dt) {
    FXEntity::update(dt);
    position += forwardOf(*this) * dt * kSpeed;
    rotation = rotation * glm::angleAxis(dt * kSpin, vec3(0, 0, 1));
    TileMap* ground = map.get();
    // Ground may rise half a unit above the shot: at height 1.0, ground at 1.4 lets it pass, at
    // 1.6 stops it.
    if (ground && ground->heightAt(position) > position.y + 0.5f) impactAt(position, nullptr);
}

void FXProjectile::onCollide(Entity* other) {
    Entity* from = source();
    if (isMapEntity(other) && static_cast<MapEntity*>(other)->classId == kGrassClass) {
        static_cast<MapEntity*>(other)->takeHit(from, damage, 1.0f);
        // Grass takes the hit without ending the flight.
        return;
    }
    FXEntity::onCollide(other);
    if (!other || other == from) return;
    impactAt(other->position, other);
    Actor* shooter = asActor(from);
    if (shooter && other->categoryMask == 4 && shooter->categoryMask == 1) shooter->onKill(kHitPoints);
}

void FXProjectile::impactAt(vec3 where, Entity* struck) {
    setActive(false);
    // A shooter that has gone leaves the blast to the projectile's own scene.
    Entity* from = source();
    FXEntity* blast = spawnEffect(from ? from : this, look.impact, vec3(0.0f));
    if (!blast) return;
    blast->position = where;
    // Set after spawning, since firing a blast clears spared; a ground impact spares nobody.
    if (auto* burst = dynamic_cast<FXBlast*>(blast)) burst->spared = struck;
}
