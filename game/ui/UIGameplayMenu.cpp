/*
 * Edits difficulty on a private copy of the progress record, using one option list for both the
 * normal rows and the accept-or-discard question. optionSelected() changes the copy and relabels
 * the rows, while done() chooses between closing, asking and going back to the rows. The map flag
 * does not wait for the question and is written to the live record at once.
 */
#include "UIGameplayMenu.h"
#include "UIControlsOverlay.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "flow/SaveSlots.h"

namespace {
const char* const kCombatLabels[3] = {"Easier Combat", "Real Combat", "Brutal Combat"};
const char* const kSpawnLabels[3] = {"Easy Spawn", "Real Spawn", "Brutal Spawn"};
constexpr vec3 kRowsAt{200.0f, 110.0f, 0.0f};
}  // namespace

UIGameplayMenu::UIGameplayMenu() { options.position = kRowsAt; }

void UIGameplayMenu::onAdded() {
    // onAdded() may run again when the menu is pushed again, so the list is added only once, while
    // the copy is taken afresh.
    if (options.container != this) add(&options);
    copy = progress();
    changed = false;
    build();
}

void UIGameplayMenu::build() {
    asking = false;
    options.clear();
    options.setTitle("Gameplay", this, this);
    options.addOption(kControls, "Controls", "View the control scheme.");
    options.addOption(kCombat, "", "Change combat difficulty.");
    options.addOption(kSpawn, "", "Change save-point difficulty.");
    // The alternative mode keeps its own map rules.
    if (!OrvathGame::isGameMode(1)) options.addOption(kMap, "", "Show a map in-game.");
    options.addOption(kBack, "Back", "");
    refreshLabels();
}

void UIGameplayMenu::ask() {
    asking = true;
    options.clear();
    options.setTitle("Change Mode?", this, this);
    options.addOption(kAccept, "Accept", "");
    options.addOption(kDiscard, "Discard", "");
}

void UIGameplayMenu::refreshLabels() {
    options.setLabel(kCombat, kCombatLabels[copy.difficulty % 3], "Change combat difficulty.");
    options.setLabel(kSpawn, kSpawnLabels[copy.respawnRule % 3], "Change save-point difficulty.");
    // Without a map row, as in game mode 1, setLabel() finds no matching id and does nothing.
    options.setLabel(kMap, progress().hasFlag("shotmap") ? "Map: Showing" : "Map: Hidden", "Show a map in-game.");
}

void UIGameplayMenu::optionSelected(uint8_t id) {
    const bool running = OrvathGame::instance().isGameRunning();
    switch (id) {
        case kControls: options.openOverlay(std::make_unique<UIControlsOverlay>()); return;
        case kCombat:
            if (!running) return;
            copy.setDifficulty(uint8_t((copy.difficulty + 1) % 3));
            // The spawn rule follows each combat change: from 2, difficulty wraps to (2 + 1) % 3 =
            // 0 and 0 is passed on here too. A spawn change leaves combat alone.
            copy.setRespawnRule(copy.difficulty);
            changed = true;
            break;
        case kSpawn:
            if (!running) return;
            copy.setRespawnRule(uint8_t((copy.respawnRule + 1) % 3));
            changed = true;
            break;
        case kMap: {
            const bool shown = !progress().hasFlag("shotmap");
            progress().setFlag("shotmap", shown);
            // The copy needs the flag as well, since accepting overwrites the whole live record
            // and would otherwise bring back the old map setting.
            copy.setFlag("shotmap", shown);
            if (GameUI* hud = GameUI::instance()) hud->refreshMapSetting();
            break;
        }
        case kBack: done(); return;
        case kAccept:
            progress() = copy;
            saveGame();
            OrvathGame::instance().applySettings();
            close();
            return;
        case kDiscard: close(); return;
        default: return;
    }
    refreshLabels();
}

void UIGameplayMenu::done() {
    if (asking) {
        // Leaving the question returns to the rows with the edits kept; changed stays true, so
        // leaving again asks again.
        build();
    } else if (changed) {
        ask();
    } else {
        close();
    }
}
