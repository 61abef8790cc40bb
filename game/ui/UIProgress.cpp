/*
 * Takes a snapshot of the progress record in refresh() and draws it in render() as a text block
 * over two icon grids, four to a row. Changes to the record therefore show only after another
 * refresh(), which start() also calls. Whether the timer is shown decides both the wording and
 * where the icons begin.
 */
#include "UIProgress.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/ProgressKeys.h"
#include "flow/ProgressSummary.h"
#include "flow/SlotSummary.h"
#include <cctype>
#include <string>

namespace {
constexpr const char* kSheet = "mats/entities-hq.png";
constexpr float kIconsTopWithClock = 94.0f;
constexpr float kIconsTop = 74.0f;
constexpr float kDragonsBelow = 100.0f;
constexpr uint8_t kTextSize = 16;
}  // namespace

UIProgress::UIProgress() {
    layer = 101;
    icon.setSize(kIconPitch, kIconPitch);
}

void UIProgress::onAdded() {
    text.setTextSize(kTextSize);
    text.onAdded();
    icon.setImage(kSheet);
}

void UIProgress::start() { refresh(); }

void UIProgress::refresh() {
    const Progress& record = progress();
    OrvathGame& game = OrvathGame::instance();
    const bool clock = game.timerShown();
    std::string line = buildSlotSummary(record).line;
    // The cast matters because std::toupper is undefined for negative values, which a plain char
    // can hold.
    for (char& c : line) c = char(std::toupper(static_cast<unsigned char>(c)));
    std::string time;
    // A running game supplies the live time; otherwise the saved seconds are multiplied by 1000 to
    // match its milliseconds.
    if (clock) time = OrvathGame::formatPlayTime(game.isGameRunning() ? game.playTime() : record.playSeconds * 1000);
    char tail[32];
    if (clock) {
        snprintf(tail, sizeof tail, "DEATHS: %i", int(record.deaths));
    } else {
        int capacity = coolerCapacity(record.inventory[Progress::kCoolerLevelByte]);
        // The division drops the last digit, so a capacity of 255 reads 25kg.
        snprintf(tail, sizeof tail, "%ikg ESKY%s", capacity / 10, capacity >= kFullCoolerCapacity ? "!" : "");
    }
    text.setTextf("%s%s%s\n%s", line.c_str(), clock ? "\nTIME: " : "", time.c_str(), tail);
    // The clock adds a line of text, so the icons start 20 units lower.
    iconsTop = clock ? kIconsTopWithClock : kIconsTop;
    const ProgressSummary summary = progressSummary(record);
    for (int k = 0; k < kMissionIcons; ++k) missionsDone[k] = summary.missions[k];
    for (int k = 0; k < kDragonCount; ++k) dragonsFound[k] = summary.dragons[k];
}

void UIProgress::drawIcon(vec2 at, uint8_t column, uint8_t row) {
    icon.setCell(column, row, 8, 8);
    icon.position = position + vec3(at, 0.0f);
    icon.render();
}

void UIProgress::render() {
    text.position = position + vec3(kTextRight, 0.0f, 0.0f);
    text.render();
    for (int k = 0; k < kMissionIcons; ++k) {
        // Icon 5 lands in column 1 of the second row, at x 32 and y iconsTop + 32.
        vec2 at{float(k % 4) * kIconPitch, iconsTop + float(k / 4) * kIconPitch};
        drawIcon(at, missionsDone[k] ? 5 : 6, 2);
    }
    for (int k = 0; k < kDragonCount; ++k) {
        vec2 at{float(k % 4) * kIconPitch, iconsTop + float(k / 4) * kIconPitch + kDragonsBelow};
        // A coin not yet found uses the same cell, column 6 and row 2, as an unfinished mission.
        drawIcon(at, dragonsFound[k] ? 3 : 6, dragonsFound[k] ? 4 : 2);
    }
}
