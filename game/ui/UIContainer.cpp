/*
 * Ties a menu to the stack that holds it, found by casting its parent container; outside a stack,
 * pushing and closing do nothing.
 */
#include "UIContainer.h"
#include "UIOptions.h"
#include "UIStack.h"

UIContainer::UIContainer() { layer = kLayer; }

UIStack* UIContainer::stack() const { return dynamic_cast<UIStack*>(container); }

void UIContainer::push(UIContainer& menu) {
    if (UIStack* s = stack()) s->add(&menu);
}

void UIContainer::close() {
    UIStack* s = stack();
    // The test keeps a covered menu from popping the one above it.
    if (s && s->top() == this) s->pop();
}

const UIOptions* UIContainer::menuOptions() const {
    for (const Entity* child : children)
        if (const auto* options = dynamic_cast<const UIOptions*>(child)) return options;
    return nullptr;
}
