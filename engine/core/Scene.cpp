/*
 * Keeps an ordered list of entities, ticks them, draws them layer by layer and answers lookups
 * over the list. Removal swaps an entity for a shared placeholder, so indices hold steady while a
 * loop runs; the end of update() then drops the placeholders and deletes entities marked
 * destroyed. Updating, drawing and nearest() need an active scene.
 */
#include "Scene.h"
#include "GraphicsContext.h"
#include "scene/Entity.h"
#include <algorithm>
#include <climits>

Scene::~Scene() {
    if (state != kEnded) {
        Scene::stop();
        state = kEnded;
    }
    // Entities that outlive the scene (the HUD, party members) must not answer alive or
    // reach back into it; those marked destroyed but not yet swept go with it.
    for (Entity* e : entities) {
        if (!e || e == &kRemovedEntity || e->scene != this) continue;
        e->container = nullptr;
        e->scene = nullptr;
        if (e->state == Entity::kDestroyed) delete e;
    }
}

void Scene::add(Entity* entity) {
    if (!entity || contains(entity)) return;
    // The old container must let go first: its remove() clears the pointers that are set below.
    if (entity->container) entity->container->remove(entity);
    entity->container = this;
    entity->scene = this;
    entity->owner = this;
    entities.push_back(entity);
    entity->state = Entity::kAdded;
    entity->onAdded();
}

void Scene::remove(Entity* entity) {
    if (!entity || entity == &kRemovedEntity) return;
    entity->state = Entity::kRemoved;
    // The callback runs while container and scene are still set, so it can use both.
    entity->onRemoved();
    entity->container = nullptr;
    entity->scene = nullptr;
    std::replace(entities.begin(), entities.end(), entity, &kRemovedEntity);
}

void Scene::update(float dt) {
    if (state != kActive) return;
    busy = true;
    elapsed += dt;
    // The count is taken once, so an entity added during a tick gets its first tick in the next
    // update.
    size_t count = entities.size();
    for (size_t i = 0; i < count; ++i) {
        Entity* e = entities[i];
        if (!e || e == &kRemovedEntity) continue;
        e->tick(dt);
        if (state == kEnded) return;
    }
    // Going backwards, an erase shifts only slots that were already checked.
    for (size_t i = entities.size(); i-- > 0;) {
        Entity* e = entities[i];
        if (e && e != &kRemovedEntity && e->state < Entity::kRemoved) continue;
        entities.erase(entities.begin() + i);
        if (e && e != &kRemovedEntity && e->state == Entity::kDestroyed) delete e;
    }
    busy = false;
}

void Scene::render(Game&) {
    if (state != kActive) return;
    busy = true;
    int layer = INT16_MIN;
    uint16_t count = uint16_t(entities.size());
    // Each pass draws one layer and finds the next higher one. With layers 5, 0, 5 the first pass
    // draws nothing and finds 0, the second draws 0 and finds 5, the third draws both fives in
    // list order and ends the loop.
    for (;;) {
        int next = INT_MAX;
        for (uint16_t i = 0; i < count && i < entities.size(); ++i) {
            Entity* e = entities[i];
            if (!e || !e->visible) continue;
            if (e->layer == layer) {
                if (e->state == Entity::kRunning) e->render();
            } else if (e->layer > layer && e->layer < next) {
                next = e->layer;
            }
        }
        if (next == INT_MAX) break;
        if (layer < kInterfaceLayer && next >= kInterfaceLayer && GraphicsContext::instance())
            GraphicsContext::instance()->setDrawTarget(1);
        layer = next;
    }
    busy = false;
}

Entity* Scene::entityAt(uint16_t index) const {
    if (index >= entities.size()) return nullptr;
    Entity* e = entities[index];
    return e && e->state < Entity::kRemoved ? e : nullptr;
}

bool Scene::contains(const Entity* entity) const {
    return std::find(entities.begin(), entities.end(), entity) != entities.end();
}

Entity* Scene::nearest(vec3 position, uint8_t mask, float radius) const {
    if (state != kActive) return nullptr;
    Entity* best = nullptr;
    float bestDist = radius * radius;
    for (Entity* e : entities) {
        if (!e || e->state != Entity::kRunning || e->position == position) continue;
        if (mask && !(e->categoryMask & mask)) continue;
        vec3 d = e->position - position;
        float dist = glm::dot(d, d);
        // Distances are compared squared and the limit counts: with radius 5, an offset of (3, 4,
        // 0) gives 25 and qualifies. On a tie the later entity wins.
        if (dist <= bestDist) {
            bestDist = dist;
            best = e;
        }
    }
    return best;
}
