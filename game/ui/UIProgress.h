#pragma once
#include "render/Sprite.h"
#include "render/Textbox.h"
#include "scene/Entity.h"

// The progress panel of the process-wide record: the slot line, the clock or the esky,
// the twelve missions and the eight dragon coins. Rebuilt whenever it is started.
class UIProgress : public Entity {
public:
    static constexpr int kMissionIcons = 12;
    static constexpr float kTextRight = 64.0f;
    static constexpr float kIconPitch = 32.0f;

    UIProgress();
    void onAdded() override;
    void start() override;
    void render() override;
    // Reads the record again.
    void refresh();

    Textbox text;
    // One sprite draws every icon in turn.
    Sprite icon;

private:
    void drawIcon(vec2 at, uint8_t column, uint8_t row);

    bool missionsDone[kMissionIcons] = {};
    bool dragonsFound[8] = {};
    float iconsTop = 74.0f;
};
