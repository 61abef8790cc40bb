#pragma once
#include "UIWorldMap.h"
#include "render/Sprite.h"
#include "scene/Entity.h"

// The world map in a corner of the HUD, centred on the player's map over a compass.
// It pulses for a while when a sequence points the way somewhere new.
class UIMiniMap : public Entity {
public:
    struct Look {
        float scale;   // interface units per map unit
        float zoom;    // of the world map
        float extent;  // map units shown around the centre
    };
    static constexpr Look kLarge{0.333f, 1.5f, 100.0f};
    static constexpr Look kSmall{0.5f, 1.25f, 54.0f};

    explicit UIMiniMap(const Look& look = kSmall);
    void onAdded() override;
    void update(float dt) override;
    void render() override;

    // Chooses the tiles again and centres on the current map.
    void reset();
    // The clock takes the corner's top; the map moves down below it.
    void setClockShown(bool shown) { clockShown = shown; }

    UIWorldMap map;
    Sprite compass;
    Look look;
    float size = 1.0f;
    float pulseTime = 0.0f;
    uint16_t wayKey = 0;
    bool clockShown = false;
};
