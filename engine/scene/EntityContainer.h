#pragma once
#include "Entity.h"
#include "IEntityContainer.h"
#include <vector>

// Holds children without owning them; removal leaves a placeholder until the next update.
class EntityContainer : public Entity, public IEntityContainer {
public:
    ~EntityContainer() override;
    void update(float dt) override;
    void render() override;
    virtual void clear();
    void add(Entity* child) override;
    void remove(Entity* child) override;

    std::vector<Entity*> children;
};
