/*
 * Steps and draws a list of children it does not own. Removing a child only puts the placeholder
 * in its slot, so a walk in progress keeps its indices, and the next update erases such slots
 * before it steps anyone. Each child points back to its container, and that link is cut whenever
 * either side lets go.
 */
#include "EntityContainer.h"

EntityContainer::~EntityContainer() {
    // The children outlive us; leave none pointing here.
    for (Entity* child : children)
        if (child && child->container == this) child->container = nullptr;
}

void EntityContainer::update(float dt) {
    for (size_t i = children.size(); i-- > 0;)
        if (children[i] == &kRemovedEntity) children.erase(children.begin() + i);
    std::shared_ptr<bool> alive = aliveFlag();
    // Fixed before the walk, so a child added during it gets its first step in the next update.
    size_t n = children.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* child = children[i];
        if (child) child->tick(dt);
        // A child's step may destroy this container; then nothing of it may be read.
        if (!*alive || state == kDestroyed) return;
    }
}

void EntityContainer::render() {
    std::shared_ptr<bool> alive = aliveFlag();
    for (size_t i = 0; i < children.size(); ++i) {
        Entity* child = children[i];
        if (!child) continue;
        if (isDrawable(child) && child->visible) child->render();
        if (!*alive || state == kDestroyed) return;
    }
}

void EntityContainer::clear() {
    for (size_t i = children.size(); i-- > 0;)
        if (children[i] && children[i]->container == this) children[i]->container = nullptr;
    children.clear();
}

// A child leaves its former container first, so it is never in two lists. The kAdded state makes
// its next tick run start and resume, and the back pointer is set before onAdded so that the hook
// can use it.
void EntityContainer::add(Entity* child) {
    if (!child) return;
    if (child->container) child->container->remove(child);
    children.push_back(child);
    child->container = this;
    child->state = kAdded;
    child->onAdded();
}

void EntityContainer::remove(Entity* child) {
    if (!child) return;
    if (child->container == this) child->container = nullptr;
    for (size_t i = children.size(); i-- > 0;)
        if (children[i] == child) children[i] = &kRemovedEntity;
}
