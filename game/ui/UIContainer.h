#pragma once
#include "scene/EntityContainer.h"

class UIOptions;
class UIStack;

// A container of interface pieces, drawn on the interface layers.
class UIContainer : public EntityContainer {
public:
    static constexpr int16_t kLayer = 100;

    UIContainer();
    // The stack this menu sits in, if any: sub-menus are pushed onto it.
    UIStack* stack() const;
    // Puts a sub-menu over this one.
    void push(UIContainer& menu);
    // Takes this menu off its stack when it is the top.
    void close();
    // The menu widget among this container's pieces, if it has one.
    const UIOptions* menuOptions() const;
};
