#pragma once
#include "UIContainer.h"
#include "UIDoneHandler.h"
#include "UIOptions.h"
#include "UISelectHandler.h"
#include "UISettingsMenu.h"
#include <string>
#include <vector>

// The title screen's menu: starting, continuing and replacing games in the three slots,
// the difficulty choice, extra saves, settings, the page about the game and the way out.
// What it offers depends on what the slots hold.
class UITitleMenu : public UIContainer, public UISelectHandler, public UIDoneHandler {
public:
    enum Page : uint8_t { kMain, kPickGame, kGame, kReplace, kDifficulty, kOgMode, kMakeBrutal, kLoadList };
    enum Option : uint8_t {
        kBeginGame = 0,
        kPlayGame = 1,
        kBackToPick = 2,
        kSlotGame = 3,
        kSlotNew = 4,
        kNewGame = 7,
        kContinue = 9,
        kToDifficulty = 11,
        kRelaxed = 12,
        kIntended = 13,
        kBrutal = 14,
        kAskBrutal = 15,
        kOg = 16,
        kLoadSaves = 17,
        kSettings = 18,
        kToMain = 19,
        kStorePage = 23,
        kExit = 24,
        kFirstSave = 32,
    };

    UITitleMenu();
    void onAdded() override;
    void optionSelected(uint8_t id) override;
    void done() override;

    void showPage(Page page);
    Page page() const { return current; }
    // The label of an extra save: its file name up to the first ".", with "_" and "-" as
    // blanks, at most 39 characters.
    static std::string saveLabel(const std::string& path);

    UIOptions options;
    UISettingsMenu settingsMenu;

private:
    void buildMain();
    void buildPickGame();
    void buildDifficulty();
    void buildLoadList();
    void startNew(uint8_t difficulty);

    Page current = kMain;
    std::vector<std::string> extraSaves;
};
