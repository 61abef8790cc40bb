#pragma once
#include "UIOverlay.h"
#include "render/Sprite.h"

// The control scheme, "data/controls.png", over the whole interface until any action.
class UIControlsOverlay : public UIOverlay {
public:
    UIControlsOverlay();
    void onAdded() override;
    void update(float dt) override;
    void render() override;

    Sprite picture;
};
