/*
 * Switches the scene between play and the pause menu. setUpPause() adds the menu stack to the
 * scene as inactive, updatePause() opens it on a menu press and ticks it while paused, and done()
 * returns to play and shows the HUD again.
 */
#include "OrvathGameScene.h"
#include "core/InputManager.h"
#include "flow/GameUI.h"

namespace {
// Above the HUD.
constexpr int16_t kMenuLayer = 110;
}  // namespace

void OrvathGameScene::setUpPause() {
    menuStack.layer = kMenuLayer;
    add(&menuStack);
    menuStack.add(&pauseMenu);
    pauseMenu.closedHandler = this;
    paused = false;
    // Stepped and drawn only while the game is paused.
    menuStack.setActive(false);
}

void OrvathGameScene::updatePause(float dt) {
    InputManager& input = InputManager::instance();
    if (!paused && input.menuPressed() && !isShowingTitle()) {
        paused = true;
        menuStack.setActive(true);
        pauseMenu.open();
        // With action 4 held as well, the menu goes straight to its map.
        if (input.isActionPressed(4)) pauseMenu.optionSelected(UIPause::kMap);
    }
    if (GameUI* hud = GameUI::instance()) hud->visible = !paused;
    if (paused) menuStack.tick(dt);
}

void OrvathGameScene::done() {
    paused = false;
    menuStack.setActive(false);
    if (GameUI* hud = GameUI::instance()) hud->visible = true;
}
