/*
 * Draws one picture over the whole interface area and clears its open flag on any pressed action;
 * UIOptions drops an overlay once it is no longer open.
 */
#include "UIControlsOverlay.h"
#include "UIArea.h"
#include "core/InputManager.h"

UIControlsOverlay::UIControlsOverlay() {
    name = "Controls";
    picture.setSize(ui::kWidth, ui::kHeight);
}

void UIControlsOverlay::onAdded() { picture.setImage("data/controls.png"); }

void UIControlsOverlay::update(float) {
    if (InputManager::instance().anyActionPressed()) open = false;
}

void UIControlsOverlay::render() { picture.render(); }
