/*
 * Draws a scrollable world map with a title and a legend on top. The constructor lays out the
 * fixed parts, onAdded loads fonts, image and map, and update turns the direction input into an
 * eased velocity and a bounded offset. render applies that offset to the map alone, so title and
 * legend stay put.
 */
#include "UIWorldMapScreen.h"
#include "UIArea.h"
#include "core/InputManager.h"
#include "flow/Progress.h"
#include "render/MathTypes.h"

namespace {
struct LegendEntry {
    const char* word;
    uint8_t tile;
};
constexpr LegendEntry kLegend[UIWorldMapScreen::kLegendEntries] = {
    {"CONTINUE", UIWorldMap::kWayAway}, {"GOAL", UIWorldMap::kGoal}, {"SHORTCUT", UIWorldMap::kShortcut},
    {"TOWN", UIWorldMap::kTown},        {"SHOP", UIWorldMap::kShop}, {"TOWER", UIWorldMap::kTower},
};
constexpr float kLegendX = ui::kWidth - 110.0f;
constexpr float kLegendTop = 90.0f;
constexpr float kLegendPitch = 22.0f;
constexpr float kIconSize = 16.0f;
constexpr float kEase = 0.1f;
}  // namespace

UIWorldMapScreen::UIWorldMapScreen() {
    name = kTitle;
    title.setPivot({0.5f, 0.0f});
    title.position = vec3(ui::kWidth * 0.5f, 14.0f, 0.0f);
    title.setTextSize(32);
    for (int i = 0; i < kLegendEntries; ++i) {
        Textbox& word = legend[size_t(i)];
        word.setTextSize(12);
        word.setPivot({0.0f, 0.5f});
        // Words start 22 units right of the icon column, its 16 plus a gap of 6; row 2 sits at 90
        // + 2 * 22 = 134.
        word.position = vec3(kLegendX + kIconSize + 6.0f, kLegendTop + float(i) * kLegendPitch, 0.0f);
    }
    legendIcon.setSize(kIconSize, kIconSize);
    legendIcon.setPivot({0.0f, 0.5f});
}

void UIWorldMapScreen::onAdded() {
    title.setFont("fonts/title");
    title.onAdded();
    title.setText(kTitle);
    for (int i = 0; i < kLegendEntries; ++i) {
        legend[size_t(i)].setFont("fonts/ui");
        legend[size_t(i)].onAdded();
        legend[size_t(i)].setText(kLegend[i].word);
    }
    legendIcon.setImage("mats/worldmap.png");
    map.onAdded();
    map.rebuild();
}

void UIWorldMapScreen::update(float dt) {
    InputManager& input = InputManager::instance();
    if (input.isActionPressed(1) || input.isActionPressed(2) || input.isActionPressed(3)) {
        // Closing only clears the flag; whoever opened the panel sees it through isOpen() and
        // stops stepping it.
        open = false;
        return;
    }
    // Pushing right shows more of the map to the right, so the map moves left.
    velocity += (-input.direction() * kMaxSpeed - velocity) * damp(kEase, dt);
    // The offset stays within 80 units sideways and 250 up or down. Velocity is not cleared at the
    // edge, only eased towards its new target.
    offset = glm::clamp(offset + velocity * dt, -kMaxOffset, kMaxOffset);
}

void UIWorldMapScreen::render() {
    vec2 centre{0.0f};
    map.cellCentre(progress().currentMap, centre);
    map.setView(vec2(ui::kWidth * 0.5f, ui::kHeight * 0.5f) + offset, centre, 1.0f, 0.0f);
    map.render();
    title.render();
    for (int i = 0; i < kLegendEntries; ++i) {
        legendIcon.setCellIndex(kLegend[i].tile, 4, 6);
        // The icon takes its height from the word, and both have a vertical pivot of one half, so
        // they share a centre line.
        legendIcon.position = vec3(kLegendX, legend[size_t(i)].position.y, 0.0f);
        legendIcon.render();
        legend[size_t(i)].render();
    }
}
