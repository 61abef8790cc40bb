#pragma once
#include "render/MathTypes.h"
#include <vector>

class Entity;

// One axis-aligned box per entity. updateBox() computes it from its owner; overlaps()
// compares the boxes as last computed, so a pass computes each box once.
class Collider {
public:
    // The order matters: the collision pass compares kinds by value and treats kSolid and above as
    // blocking.
    enum Kind : int32_t { kUnset = 0, kOff = 1, kSensor = 2, kSolid = 3, kMovable = 4 };

    Collider(Entity* owner, vec3 size, vec3 offset);
    virtual ~Collider() = default;
    virtual bool overlaps(const Collider& other) const;
    virtual bool containsPoint(vec3 point);
    virtual void pushOut(Collider* other);

    void updateBox();

    Entity* owner;
    int32_t kind = kUnset;
    float weight = 1.0f;
    vec3 centre{0.0f};
    vec3 half{1.0f};
    vec3 size;
    vec3 offset;
    // Refilled by each collision pass; the entities are not owned.
    std::vector<Entity*> contacts;
};
