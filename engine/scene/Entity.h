#pragma once
#include "render/MathTypes.h"
#include <cstdint>
#include <memory>

class Collider;
class IEntityContainer;
class Scene;

class Entity {
public:
    enum State : int32_t { kCreated = 0, kAdded = 1, kRunning = 2, kPaused = 3, kRemoved = 4, kDestroyed = 5 };
    static constexpr uint16_t kTypeId = 100;

    Entity();
    virtual ~Entity();
    virtual void onAdded() {}
    virtual void start() {}
    virtual void resume() {}
    virtual void update(float) {}
    virtual void render() {}
    virtual void pause() {}
    virtual void onRemoved() {}
    virtual void detach();
    virtual void destroy();
    virtual void onCollide(Entity*) {}
    virtual bool isType(uint16_t id) const { return id == typeId; }

    void tick(float dt);
    void setActive(bool on);

    // Shared with whoever walks a list that holds this entity, so a walk can learn
    // that the entity was destroyed during its own step without touching freed memory.
    std::shared_ptr<bool> aliveFlag() const { return alive; }

    uint16_t typeId = kTypeId;
    int16_t layer = 0;
    bool visible = true;
    vec3 position{0.0f};
    vec3 scale{1.0f};
    quat rotation{vec3(0.0f)};
    Collider* collider = nullptr;
    const char* name = nullptr;
    Scene* scene = nullptr;
    IEntityContainer* container = nullptr;
    void* owner = nullptr;
    int32_t state = kCreated;
    uint8_t categoryMask = 0;
    bool autoCull = true;

private:
    void leaveList();

    std::shared_ptr<bool> alive;
};

// The shared placeholder that stands in a list slot whose entity was removed.
extern Entity kRemovedEntity;

bool isAlive(const Entity* e);
bool isRunning(const Entity* e);
bool isDrawable(const Entity* e);
