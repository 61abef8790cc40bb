/*
 * Edits a local copy of the settings bytes and, after each change, stores it, has the game apply
 * it and rewrites the labels. build() reloads the copy each time the menu is added, so it starts
 * from the current settings. Back just closes, as nothing is left to confirm.
 */
#include "UISettingsMenu.h"
#include "UIArea.h"
#include "core/GraphicsContext.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include <cstdio>
#include <cstring>

namespace {
const char* const kSoundLabels[4] = {"Sound and Music", "Sounds Only", "Sound Muted", "Chiptunes"};
constexpr vec3 kRowsAt{200.0f, 110.0f, 0.0f};

bool brutalGameRunning() {
    return OrvathGame::instance().isGameRunning() && progress().difficulty == Progress::kBrutal;
}
}  // namespace

UISettingsMenu::UISettingsMenu() { options.position = kRowsAt; }

void UISettingsMenu::onAdded() {
    if (options.container != this) add(&options);
    build();
}

void UISettingsMenu::build() {
    std::memcpy(copy, settings(), kSettingsSize);
    options.clear();
    options.setTitle("Settings", this, this);
    options.addOption(kSound, "", "Toggle sound and music.");
    options.addOption(kGraphics, "", "");
    options.addOption(kWindow, "", "Enter / exit full screen.");
    options.addOption(kClock, "", "Display the in game time.");
    options.addOption(kBack, "Back", "");
    refreshLabels();
}

void UISettingsMenu::refreshLabels() {
    // The modulo keeps an out-of-range byte inside the four labels: 7 would show entry 3.
    options.setLabel(kSound, kSoundLabels[copy[kSettingsSound] % 4], "Toggle sound and music.");
    const PostMode* mode = OrvathGame::instance().graphics.currentMode();
    char gfx[64];
    // The name comes from the mode in use, not from the copy, and a long one is cut to fit the
    // buffer.
    std::snprintf(gfx, sizeof gfx, "GFX: %s", mode ? mode->name.c_str() : "Fixed");
    options.setLabel(kGraphics, gfx,
                     brutalGameRunning() ? "Change graphics (Brutal limits)." : "Change graphics mode.");
    options.setLabel(kWindow, copy[kSettingsWindow] ? "Windowed" : "Fullscreened", "Enter / exit full screen.");
    options.setLabel(kClock, copy[kSettingsClock] ? "Timer On" : "Timer Off", "Display the in game time.");
}

uint16_t UISettingsMenu::nextMode(uint16_t current, bool brutalGame) {
    const GraphicsContext& graphics = OrvathGame::instance().graphics;
    const uint16_t count = graphics.modeCount();
    // Tries each other mode once and the current one last: with 4 modes and current 2 the order is
    // 3, 0, 1, 2. With no modes the loop never runs, so there is no modulo by zero.
    for (uint16_t i = 1; i <= count; ++i) {
        uint16_t index = uint16_t((current + i) % count);
        if (graphics.isModeSelectable(index) && (!brutalGame || graphics.isOrthoMode(index))) return index;
    }
    return current;
}

void UISettingsMenu::optionSelected(uint8_t id) {
    switch (id) {
        case kSound: copy[kSettingsSound] = uint8_t((copy[kSettingsSound] + 1) % 4); break;
        case kGraphics:
            // The search starts from the mode actually in use, which may differ from the stored
            // byte.
            copy[kSettingsPostMode] = uint8_t(nextMode(OrvathGame::instance().graphics.getModeIndex(), brutalGameRunning()));
            break;
        case kWindow: copy[kSettingsWindow] = copy[kSettingsWindow] ? 0 : 1; break;
        case kClock: copy[kSettingsClock] = copy[kSettingsClock] == 1 ? 0 : 1; break;
        case kBack: done(); return;
        default: return;
    }
    // The order matters: the new bytes are stored before the game applies them, and the labels
    // come last because the graphics one reads the resulting mode.
    setSettings(copy);
    OrvathGame::instance().applySettings();
    refreshLabels();
}

void UISettingsMenu::done() { close(); }
