#pragma once
#include "scene/Entity.h"

// A full-screen panel opened over a menu; it takes the menu's input until it closes.
// Its entity name is what the report calls it.
class UIOverlay : public Entity {
public:
    UIOverlay() { layer = 100; }
    bool isOpen() const { return open; }

protected:
    bool open = true;
};
