/*
 * Finds the touching pairs of a scene's entities, pushes movable ones apart and calls onCollide()
 * on both sides. check() drives the pass: prepare() files the boxes in the grid, the grid proposes
 * partners slot by slot, and overlaps() decides. After a contact, refresh() refiles both slots,
 * because the grid must match the boxes before it is asked again.
 */
#include "CollisionChecker.h"
#include "Collider.h"
#include "Entity.h"
#include "core/Scene.h"
#include <algorithm>
#include <cmath>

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

CollisionChecker::CollisionChecker(float cellSize) : grid(cellSize) { current = this; }

CollisionChecker::~CollisionChecker() {
    // A checker created later may have taken over `current`, which must then outlive this one.
    if (current == this) current = nullptr;
}

void CollisionChecker::refresh(uint16_t slot) {
    Entity* e = participant(*scene, slot);
    if (!e) {
        grid.takeOut(slot);
        return;
    }
    e->collider->updateBox();
    grid.place(slot, e->collider->centre, e->collider->half);
}

void CollisionChecker::prepare(uint16_t count) {
    vec2 low(INFINITY), high(-INFINITY);
    for (uint16_t s = 0; s < count; ++s) {
        Entity* e = participant(*scene, s);
        if (!e) continue;
        Collider* c = e->collider;
        c->updateBox();
        vec3 l = c->centre - c->half, h = c->centre + c->half;
        // An infinite or NaN edge would spoil the bounds, so such a box is left out here; place()
        // still files it.
        if (!std::isfinite(l.x + l.z + h.x + h.z)) continue;
        low = glm::min(low, vec2(l.x, l.z));
        high = glm::max(high, vec2(h.x, h.z));
    }
    // Without a finite box low is still +infinity and high -infinity; the bounds then collapse to
    // the origin.
    if (low.x > high.x) low = high = vec2(0.0f);
    grid.begin(low, high, count);
    for (uint16_t s = 0; s < count; ++s)
        if (Entity* e = participant(*scene, s)) grid.place(s, e->collider->centre, e->collider->half);
}

void CollisionChecker::meet(Entity* a, Entity* b) {
    Collider* ca = a->collider;
    Collider* cb = b->collider;
    ca->contacts.push_back(b);
    cb->contacts.push_back(a);
    if (ca->kind == Collider::kMovable && cb->kind >= Collider::kSolid) ca->pushOut(cb);
    if (cb->kind == Collider::kMovable && ca->kind >= Collider::kSolid) cb->pushOut(ca);
}

void CollisionChecker::check(Scene& pass) {
    scene = &pass;
    for (Entity* e : pass.entities)
        if (e && e != &kRemovedEntity && e->collider) e->collider->contacts.clear();
    if (pass.entities.size() < 2) return;
    // Slots are 16-bit and the grid is sized to this count, so entities a reaction appends wait
    // for the next pass.
    uint16_t count = uint16_t(std::min<size_t>(pass.entities.size(), UINT16_MAX));
    prepare(count);
    for (uint16_t i = 0; i < count; ++i) {
        Entity* a = participant(pass, i);
        if (!a) continue;
        grid.partners(i, i, candidates);
        for (size_t next = 0; next < candidates.size(); ++next) {
            uint16_t j = candidates[next];
            Entity* b = participant(pass, j);
            // An earlier pair's push or reaction may have switched A off or removed it.
            if (!b || b == a || !participant(pass, i)) continue;
            // At least one side must be kSolid or kMovable, so two sensors record no contact.
            if (a->collider->kind < Collider::kSolid && b->collider->kind < Collider::kSolid) continue;
            if (!b->collider->overlaps(*a->collider)) continue;
            meet(a, b);
            // A reaction may destroy either side; the other is then not told.
            std::shared_ptr<bool> aliveA = a->aliveFlag(), aliveB = b->aliveFlag();
            a->onCollide(b);
            if (*aliveA && *aliveB) b->onCollide(a);
            refresh(i);
            refresh(j);
            if (!*aliveA) break;
            // The push or reaction may have changed A's neighbours, so they are looked up again,
            // only past j so that no pair is met twice. The index wraps to 0 at the loop's ++next.
            grid.partners(i, j, candidates);
            next = size_t(-1);
        }
    }
}

Entity* CollisionChecker::entityAtPoint(vec3 point) const {
    if (!scene) return nullptr;
    uint16_t count = uint16_t(std::min<size_t>(scene->entities.size(), UINT16_MAX));
    for (uint16_t i = 0; i < count; ++i) {
        // List order decides between overlapping boxes, and containsPoint() recomputes each box it
        // tests.
        Entity* e = participant(*scene, i);
        if (e && e->collider->containsPoint(point)) return e;
    }
    return nullptr;
}
