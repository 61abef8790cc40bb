/*
 * Lets an entity leave its list without knowing the container's concrete type.
 */
#pragma once

class Entity;

class IEntityContainer {
public:
    virtual ~IEntityContainer() = default;
    virtual void add(Entity* child) = 0;
    virtual void remove(Entity* child) = 0;
};
