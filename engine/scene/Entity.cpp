#include "Entity.h"
#include "Collider.h"
#include "core/Scene.h"

Entity kRemovedEntity;

Entity::Entity() : alive(std::make_shared<bool>(true)) {}

Entity::~Entity() {
    *alive = false;
    // Deleting an entity that a list still holds leaves a placeholder there, not a dangling slot.
    leaveList();
    if (collider && collider->owner == this) delete collider;
}

void Entity::detach() { leaveList(); }

void Entity::leaveList() {
    // A container's list must not keep a pointer to an entity that is about to be deleted.
    if (scene) scene->remove(this);
    else if (container) container->remove(this);
}

void Entity::destroy() {
    state = kDestroyed;
    detach();
    delete this;
}

void Entity::tick(float dt) {
    if (state == kAdded) {
        start();
        state = kRunning;
        resume();
    }
    if (state == kRunning)
        update(dt);
    else if (state == kRemoved)
        pause();
}

void Entity::setActive(bool on) {
    if (on) {
        if (state == kPaused) {
            state = kRunning;
            resume();
        }
        return;
    }
    bool wasRunning = state == kRunning;
    state = kPaused;
    if (wasRunning) pause();
}

bool isAlive(const Entity* e) { return e && e->state < Entity::kDestroyed && e->scene; }
bool isRunning(const Entity* e) { return isAlive(e) && e->state == Entity::kRunning; }
bool isDrawable(const Entity* e) { return e->state < Entity::kPaused; }
