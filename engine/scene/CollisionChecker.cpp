/*
 * Goes through the pairs of a scene's entities and handles those that overlap and have at least
 * one solid side. Both sides note the contact, movable ones are pushed out, and only then do the
 * reactions run, so they see the corrected positions. The scene of the last pass is kept for point
 * queries.
 */
#include "CollisionChecker.h"
#include "Collider.h"
#include "Entity.h"
#include "core/Scene.h"
#include <cstdint>

namespace {
CollisionChecker* current = nullptr;

// The entity at `index` when it takes part in the pass.
Entity* participant(const Scene& scene, uint16_t index) {
    Entity* e = scene.entityAt(index);
    if (!e || !e->collider || !isDrawable(e) || e->collider->kind == Collider::kOff) return nullptr;
    return e;
}
}  // namespace

CollisionChecker* collisionChecker() { return current; }

CollisionChecker::CollisionChecker() { current = this; }

CollisionChecker::~CollisionChecker() {
    // A newer checker may have taken the place already, and destroying the older one must not
    // unregister it.
    if (current == this) current = nullptr;
}

void CollisionChecker::check(Scene& pass) {
    scene = &pass;
    // Done before the early return, so a lone entity does not keep contacts from an earlier pass.
    for (Entity* e : pass.entities)
        if (e && e != &kRemovedEntity && e->collider) e->collider->contacts.clear();
    if (pass.entities.size() < 2) return;
    // The cap keeps the 16-bit j from wrapping round to 0. The count is fixed here, so slots added
    // by a reaction wait for a later pass.
    uint16_t count = uint16_t(std::min<size_t>(pass.entities.size(), UINT16_MAX));
    for (uint16_t i = 0; i < count; ++i) {
        Entity* a = participant(pass, i);
        if (!a) continue;
        for (uint16_t j = uint16_t(i + 1); j < count; ++j) {
            Entity* b = participant(pass, j);
            // An earlier pair's push or reaction may have switched A off or removed it.
            if (!b || b == a || !participant(pass, i)) continue;
            Collider* ca = a->collider;
            Collider* cb = b->collider;
            // Two sensors ignore each other; a sensor and a solid are told of the contact but not
            // pushed.
            if (ca->kind < Collider::kSolid && cb->kind < Collider::kSolid) continue;
            if (!cb->overlaps(ca)) continue;
            ca->contacts.push_back(b);
            cb->contacts.push_back(a);
            // pushOut relies on the boxes that overlaps has just refreshed. Of two movable
            // entities with different weights only the lighter moves, because the heavier one's
            // call returns at once.
            if (ca->kind == Collider::kMovable && cb->kind >= Collider::kSolid) ca->pushOut(cb);
            if (cb->kind == Collider::kMovable && ca->kind >= Collider::kSolid) cb->pushOut(ca);
            // A reaction may destroy either side; the other is then not told.
            std::shared_ptr<bool> aliveA = a->aliveFlag(), aliveB = b->aliveFlag();
            a->onCollide(b);
            if (!*aliveA) break;
            if (*aliveB) b->onCollide(a);
            if (!*aliveA) break;
        }
    }
}

Entity* CollisionChecker::entityAtPoint(vec3 point) const {
    if (!scene) return nullptr;
    uint16_t count = uint16_t(std::min<size_t>(scene->entities.size(), UINT16_MAX));
    for (uint16_t i = 0; i < count; ++i) {
        Entity* e = participant(*scene, i);
        if (e && e->collider->containsPoint(point)) return e;
    }
    return nullptr;
}
