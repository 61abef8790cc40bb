#pragma once
#include "UIContainer.h"
#include "UIDoneHandler.h"
#include "UIOptions.h"
#include "UISelectHandler.h"
#include "flow/Progress.h"

// The controls picture, combat and save-point difficulty and the mini map. Difficulty
// changes are made on a copy of the record and applied, with a save, only when accepted.
class UIGameplayMenu : public UIContainer, public UISelectHandler, public UIDoneHandler {
public:
    enum Option : uint8_t { kControls = 0, kSpawn = 1, kCombat = 2, kMap = 4, kBack = 5, kAccept = 6, kDiscard = 7 };

    UIGameplayMenu();
    void onAdded() override;
    void optionSelected(uint8_t id) override;
    void done() override;

    UIOptions options;
    Progress copy;
    bool changed = false;
    bool asking = false;

private:
    void build();
    void ask();
    void refreshLabels();
};
