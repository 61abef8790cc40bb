#pragma once
#include "UIContainer.h"

class StateReport;

// Shows and steps only its top child, so that sub-menus stack over their parents.
class UIStack : public UIContainer {
public:
    void update(float dt) override;
    void render() override;
    // The removed top child, or null when empty.
    virtual Entity* pop();
    virtual Entity* top() const;
    // The top menu's title and options, as its widget reports them.
    void reportTop(StateReport& report) const;
};
