#pragma once
#include "MapTile.h"
#include "audio/NamePool.h"
#include "scene/Entity.h"
#include <cstdint>
#include <memory>

class Shadow;
class TileMap;
struct MapObject;
struct TerrainLayer;

// The base of everything placed on a map: a body that follows the tile map's ground,
// eases its motion, falls, is blocked by raised tiles, slips, swims and is knocked back.
class MapEntity : public Entity {
public:
    static constexpr uint16_t kMapEntityTypeId = 1000;
    static constexpr float kFallOut = -10.0f;

    explicit MapEntity(int32_t classId);
    ~MapEntity() override;
    void onAdded() override;
    void start() override;
    void update(float dt) override;
    void render() override;
    void detach() override;
    void destroy() override;
    void onCollide(Entity* other) override;
    bool isType(uint16_t id) const override { return id == mapEntityTypeId || Entity::isType(id); }

    virtual void resetMotion();
    virtual void setSpawn(vec3 position);
    virtual void respawn();
    virtual bool takeHit(Entity* source, float amount, float force);
    virtual void knockFrom(Entity* source, float force);
    virtual void knockback(vec3 direction, float force);
    virtual void bumpFrom(Entity* source);
    virtual void playHitSound(vec3 direction);
    virtual void leaveWorld();
    virtual void onBlocked(vec3) {}
    virtual vec3 wantedVelocity(float) { return vec3(0.0f); }
    virtual void afterMove(float) {}
    virtual void onFellOut();
    virtual void onEnterWater();
    // Actors with no health left answer true; the map's cleared check asks it.
    virtual bool isDefeated() const { return false; }

    void setCollider(int32_t kind, vec3 size, vec3 offset);
    void thud();
    // The command of that code among the map object's commands, or null.
    const struct MapCommand* findCommand(int32_t code) const;

    // Counted by the player's strikes: knock-backs alternate their side with it.
    static uint32_t strikeCounter;

    uint16_t mapEntityTypeId = kMapEntityTypeId;
    int32_t classId;
    vec3 spawnPosition{0.0f};
    bool spawnSet = false;
    quat spawnRotation{vec3(0.0f)};
    vec3 velocity{0.0f};
    vec3 moveVelocity{0.0f};
    vec3 slideVelocity{0.0f};
    vec3 heading{0.0f};
    vec3 contactDirection{0.0f};
    bool moving = false;
    bool grounded = false;
    bool inWater = false;
    float fallSpeed = 0.0f;
    float groundHeight = 0.0f;
    float gravityScale = 1.0f;
    float acceleration = 1.0f;
    float deceleration = 0.3f;
    float stepHeight = 0.5f;
    float waterFloor = -10.0f;
    bool usesMap = true;
    bool pauseOnFall = true;
    float knockTime = 0.0f;
    float knockSpeed = 0.0f;
    float knockDecay = 1.0f;
    int16_t cellX = 0, cellZ = 0;
    MapTile tileUnder;
    uint8_t levelUnder = 0;
    const TerrainLayer* layerUnder = nullptr;
    float shadowSize = 0.0f;
    std::unique_ptr<Shadow> shadow;
    float soundCooldown = 0.2f;
    float hitVolume = 1.0f;
    NamePool hitSounds{"sfx/hit%d.wav", 3};
    NamePool thudSounds{"sfx/thuda%d.wav", 4};
    float wallSlide = 0.0f;
    MapObject* mapObject;
    float radius = 0.5f;
    TileMap* map = nullptr;
    // Damage the player takes on touching this entity when it is hostile; 0 for none.
    uint8_t contactDamage = 0;

private:
    // Breaks the two-way link with the map object.
    void forgetMapObject();
    void steer(float dt);
    float checkAhead(float slip);
    void followGround(float dt, vec3& next);
    vec3 awayFrom(Entity* source) const;
};

// A map entity that is still in a scene.
inline bool isMapEntity(const Entity* e) { return isAlive(e) && e->isType(MapEntity::kMapEntityTypeId); }

// The shared object that stands for "created by no map object".
MapObject& noMapObject();
