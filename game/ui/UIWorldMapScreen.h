#pragma once
#include "UIOverlay.h"
#include "flow/UIWorldMap.h"
#include "render/Sprite.h"
#include "render/Textbox.h"
#include <array>

// The world map over the whole interface, centred on the current map and scrolled with
// the direction; action 1, 2 or 3 closes it.
class UIWorldMapScreen : public UIOverlay {
public:
    static constexpr const char* kTitle = "World Map";
    static constexpr int kLegendEntries = 6;
    static constexpr float kMaxSpeed = 200.0f;
    static constexpr vec2 kMaxOffset{80.0f, 250.0f};

    UIWorldMapScreen();
    void onAdded() override;
    void update(float dt) override;
    void render() override;

    UIWorldMap map;
    Textbox title;
    std::array<Textbox, kLegendEntries> legend;
    Sprite legendIcon;
    vec2 offset{0.0f};
    vec2 velocity{0.0f};
};
