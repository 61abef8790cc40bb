#pragma once
#include "CollisionGrid.h"
#include "render/MathTypes.h"
#include <cstdint>
#include <vector>

class Collider;
class Entity;
class Scene;

// The per-frame pass over a scene's entities: records contacts, moves movable solids
// out of what they overlap and tells both sides of every contact. Pairs are met in
// list order (each entity with those after it), as an all-pairs pass would meet them;
// a grid of the boxes skips the pairs too far apart to touch. Boxes are computed once
// a pass and again for both sides of every contact, whose pushes and reactions may
// move, turn, switch off or destroy them. An entity that a reaction moves without
// being one of the two sides keeps its box until the next pass.
class CollisionChecker {
public:
    // `cellSize`: the side of the ground cells the grid files boxes by.
    explicit CollisionChecker(float cellSize = 2.0f);
    virtual ~CollisionChecker();
    CollisionChecker(const CollisionChecker&) = delete;
    CollisionChecker& operator=(const CollisionChecker&) = delete;

    void check(Scene& scene);
    // First drawable entity of the last pass's scene whose box holds the point.
    Entity* entityAtPoint(vec3 point) const;

private:
    void prepare(uint16_t count);
    // Computes the slot's box again and refiles it, or takes it out when it left the pass.
    void refresh(uint16_t slot);
    void meet(Entity* a, Entity* b);

    Scene* scene = nullptr;
    CollisionGrid grid;
    std::vector<uint16_t> candidates;
};

// The checker of the running game scene, or null.
CollisionChecker* collisionChecker();
