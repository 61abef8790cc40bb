#pragma once
#include "render/MathTypes.h"
#include <vector>

class Entity;
class Scene;

// The per-frame all-pairs pass over a scene's entities: records contacts, moves
// movable solids out of what they overlap and tells both sides of every contact.
class CollisionChecker {
public:
    CollisionChecker();
    virtual ~CollisionChecker();
    CollisionChecker(const CollisionChecker&) = delete;
    CollisionChecker& operator=(const CollisionChecker&) = delete;

    void check(Scene& scene);
    // First drawable entity of the last pass's scene whose box holds the point.
    Entity* entityAtPoint(vec3 point) const;

private:
    Scene* scene = nullptr;
    std::vector<Entity*> reserved;
};

// The checker of the running game scene, or null.
CollisionChecker* collisionChecker();
