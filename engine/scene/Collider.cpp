/*
 * Holds an entity's world-space box and resolves contacts with it. updateBox() derives the box
 * from the owner's transform, and overlaps() needs that done on both sides beforehand, while
 * containsPoint() does it itself. pushOut() shifts this box clear of another, then writes the
 * result back to the owner's position.
 */
#include "Collider.h"
#include "Entity.h"
#include <cmath>

Collider::Collider(Entity* owner, vec3 size, vec3 offset) : owner(owner), size(size), offset(offset) {}

void Collider::updateBox() {
    half = size * 0.5f;
    vec3 axis = owner->rotation * vec3(1, 0, 0);
    // A quarter-turned entity spans its depth along x.
    if (std::fabs(glm::dot(axis, vec3(1, 0, 0))) < 0.2f) std::swap(half.x, half.z);
    half *= glm::abs(owner->scale);
    centre = owner->position + offset;
}

bool Collider::overlaps(const Collider& other) const {
    for (int a = 0; a < 3; ++a) {
        if (centre[a] - half[a] > other.centre[a] + other.half[a]) return false;
        if (other.centre[a] - other.half[a] > centre[a] + half[a]) return false;
    }
    return true;
}

bool Collider::containsPoint(vec3 point) {
    updateBox();
    for (int a = 0; a < 3; ++a)
        if (point[a] < centre[a] - half[a] || point[a] > centre[a] + half[a]) return false;
    return true;
}

void Collider::pushOut(Collider* other) {
    // The heavier side stays put; at equal weights this one still moves.
    if (!other || weight > other->weight) return;
    other->updateBox();
    float dx = other->centre.x - centre.x, dz = other->centre.z - centre.z;
    // Negative gaps are overlap depths. With gx -0.5 and gz -1.2 the boxes part along x, the
    // shallower axis, by 0.5.
    float gx = std::fabs(dx) - half.x - other->half.x;
    float gz = std::fabs(dz) - half.z - other->half.z;
    if (centre.y > other->centre.y + other->half.y) {
        centre.y = other->centre.y + other->half.y + half.y;
    } else if (gx > gz) {
        float reach = half.x + other->half.x;
        if (std::fabs(dx) < reach) centre.x = other->centre.x - (dx >= 0 ? 1.0f : -1.0f) * reach;
    } else {
        float reach = half.z + other->half.z;
        if (std::fabs(dz) < reach) centre.z = other->centre.z - (dz >= 0 ? 1.0f : -1.0f) * reach;
    }
    owner->position = centre - offset;
}
