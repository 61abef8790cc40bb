/*
 * Runs the shared life of an effect: fire records the source, joins its scene and restarts the
 * age, and update pauses the effect once its lifetime has passed. Collisions are turned into
 * attacks made by the source, not by the effect.
 */
#include "FXEntity.h"
#include "actors/Actor.h"
#include "core/Scene.h"
#include "scene/Collider.h"
#include "world/EntityAxes.h"
#include "world/MapEntity.h"
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr float kHitCooldown = 0.2f;
}

void FXEntity::update(float dt) {
    age += dt;
    if (age > lifetime) setActive(false);
    if (hitCooldown > 0.0f) hitCooldown -= dt;
}

void FXEntity::render() {
    if (!model || !isDrawable(this) || !visible) return;
    material.applyTo(*model);
    // The shift is applied in the effect's own space, so the model sits one unit along its local
    // negative z.
    model->draw(glm::translate(entityMatrix(*this), vec3(0, 0, -1)));
}

void FXEntity::onCollide(Entity* other) {
    if (damage == kNoDamage) return;
    Actor* attacker = asActor(source());
    // Damage needs a source that is still there and is an actor, and the source never hits itself.
    if (!isRunning(other) || other == source() || !attacker || !isMapEntity(other)) return;
    attacker->attack(static_cast<MapEntity*>(other), damage, force);
    // The cooldown limits only onHit; the attack above is made on every collision that gets this
    // far.
    if (hitCooldown <= 0.0f) {
        onHit(other);
        hitCooldown = kHitCooldown;
    }
}

void FXEntity::fire(Entity* from) {
    sourceRef = from;
    if (from) {
        if (from->scene) from->scene->add(this);
        rotation = lookAlong(forwardOf(*from), from->rotation);
    }
    // A reused instance still carries its old age and would pause again at its next update.
    age = 0.0f;
    setActive(true);
}

void FXEntity::setSensor(vec3 size, vec3 offset, float weight) {
    // The collider is created once, then updated in place by later calls.
    if (!collider) collider = new Collider(this, size, offset);
    collider->kind = Collider::kSensor;
    collider->size = size;
    collider->offset = offset;
    collider->weight = weight;
}

void FXEntity::setModel(const char* file, float scale, const char* texture, const char* shader) {
    if (!model) model = std::make_unique<Model3D>();
    model->load(file, scale);
    material.set(texture, shader);
}

TileMap* FXEntity::mapOf(const Entity* from) {
    return isRunning(from) && from->isType(MapEntity::kMapEntityTypeId) ? static_cast<const MapEntity*>(from)->map
                                                                          : nullptr;
}
