#pragma once
#include "UIContainer.h"
#include "UIDoneHandler.h"
#include "UIGameplayMenu.h"
#include "UIOptions.h"
#include "UIProgress.h"
#include "UISelectHandler.h"
#include "UISettingsMenu.h"

// The menu over a paused game: back to play, the world map, gameplay and settings, the
// way out to the title, and two entries that show themselves only to the persistent.
class UIPause : public UIContainer, public UISelectHandler, public UIDoneHandler {
public:
    enum Option : uint8_t { kResume = 0, kMap = 1, kSettings = 2, kGameplay = 3, kMusic = 4, kCredits = 5, kQuit = 6 };
    // Presses of action 2 while the menu shows that reveal the hidden entries.
    static constexpr int kRevealPresses = 20;
    static constexpr float kMusicVolume = 0.3f;

    UIPause();
    void onAdded() override;
    void update(float dt) override;
    // A panel opened from the menu covers the whole of it.
    void render() override;
    void optionSelected(uint8_t id) override;
    void done() override;

    // Greys the picture, quietens the music and stops the play clock.
    void open();
    bool isOpen() const { return opened; }
    bool revealed() const { return backPresses >= kRevealPresses; }

    UIOptions options;
    UIProgress panel;
    UISettingsMenu settingsMenu;
    UIGameplayMenu gameplayMenu;
    // Told when the menu closes and play goes on.
    UIDoneHandler* closedHandler = nullptr;
    int backPresses = 0;

private:
    void build();
    void playNextCue();
    bool opened = false;
};
