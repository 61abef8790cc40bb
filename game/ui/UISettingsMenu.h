#pragma once
#include "UIContainer.h"
#include "UIDoneHandler.h"
#include "UIOptions.h"
#include "UISelectHandler.h"
#include "flow/Settings.h"
#include <cstdint>

// Sound, picture mode, window and clock, each saved to "settings.dat" as soon as it is
// changed and applied at once.
class UISettingsMenu : public UIContainer, public UISelectHandler, public UIDoneHandler {
public:
    enum Option : uint8_t { kSound = 0, kGraphics = 2, kWindow = 3, kClock = 4, kBack = 5 };

    UISettingsMenu();
    void onAdded() override;
    void optionSelected(uint8_t id) override;
    void done() override;

    // The mode after `current` that the menu offers: selectable and, while a game runs on
    // "Brutal", a flat overhead one; `current` itself when there is none.
    static uint16_t nextMode(uint16_t current, bool brutalGame);

    UIOptions options;
    uint8_t copy[kSettingsSize] = {};

private:
    void build();
    void refreshLabels();
};
