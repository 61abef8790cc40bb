/*
 * Keeps stacked menus to one live layer: an update drops dead children, and only the topmost child
 * left is ticked, drawn, popped or asked for its report.
 */
#include "UIStack.h"
#include "UIOptions.h"

void UIStack::update(float dt) {
    // Counts down from the end so that an erase shifts only entries already looked at.
    for (size_t i = children.size(); i-- > 0;)
        if (children[i] == &kRemovedEntity || !children[i]) children.erase(children.begin() + long(i));
    if (Entity* child = top()) child->tick(dt);
}

void UIStack::render() {
    Entity* child = top();
    if (child && isDrawable(child) && child->visible) child->render();
}

Entity* UIStack::top() const {
    for (size_t i = children.size(); i-- > 0;)
        if (children[i] && children[i] != &kRemovedEntity) return children[i];
    return nullptr;
}

Entity* UIStack::pop() {
    Entity* child = top();
    if (!child) return nullptr;
    remove(child);
    if (child->owner == this) child->owner = nullptr;
    return child;
}

void UIStack::reportTop(StateReport& report) const {
    const auto* menu = dynamic_cast<const UIContainer*>(top());
    if (const UIOptions* options = menu ? menu->menuOptions() : nullptr) options->reportState(report);
}
