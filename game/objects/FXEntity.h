#pragma once
#include "render/Model3D.h"
#include "scene/EntityRef.h"
#include "world/LazyMaterial.h"
#include <cstdint>
#include <memory>

class TileMap;

// A short-lived pooled effect: fired from a source, it joins the source's scene, lives
// for its lifetime and then pauses until its pool fires it again.
class FXEntity : public Entity {
public:
    static constexpr uint8_t kNoDamage = 255;

    FXEntity() = default;
    void update(float dt) override;
    void render() override;
    void onCollide(Entity* other) override;
    virtual void fire(Entity* from);
    virtual void onHit(Entity*) {}

    // The entity that fired the effect while it still exists, else null.
    Entity* source() const { return sourceRef.get(); }

    std::unique_ptr<Model3D> model;
    float age = 0.0f;
    EntityRef<Entity> sourceRef;
    uint8_t damage = kNoDamage;
    float force = 1.0f;
    float lifetime = 0.2f;
    float hitCooldown = 0.0f;
    // In the effects list: it has been spawned at least once.
    bool listed = false;

protected:
    void setSensor(vec3 size, vec3 offset, float weight);
    void setModel(const char* file, float scale, const char* texture, const char* shader);
    // The tile map the source stands on while the source is a running map entity.
    static TileMap* mapOf(const Entity* from);

private:
    LazyMaterial material;
};
