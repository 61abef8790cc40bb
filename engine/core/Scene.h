/*
 * Declares a container that update and render leave idle until state becomes kActive; start and
 * stop are empty hooks for derived screens.
 */
#pragma once
#include "render/MathTypes.h"
#include "scene/IEntityContainer.h"
#include <cstdint>
#include <vector>

class Entity;
class Game;

// The top-level entities of one screen, stepped and drawn layer by layer.
class Scene : public IEntityContainer {
public:
    enum State : int32_t { kPending = 0, kActive = 1, kEnded = 2 };
    static constexpr int16_t kInterfaceLayer = 100;

    ~Scene() override;
    void add(Entity* entity) override;
    void remove(Entity* entity) override;
    virtual void start() {}
    virtual void update(float dt);
    virtual void render(Game& game);
    virtual void stop() {}

    Entity* entityAt(uint16_t index) const;
    bool contains(const Entity* entity) const;
    Entity* nearest(vec3 position, uint8_t mask, float radius) const;

    int32_t state = kPending;
    // Slots may be null or point to kRemovedEntity until the next sweep in update, so loops must
    // test for both.
    std::vector<Entity*> entities;
    Game* game = nullptr;
    float elapsed = 0.0f;
    bool busy = false;
};
