/*
 * Scrolls a text up from the bottom edge and waits for an action once little of it is left. The
 * text and the way out are virtual calls, so a derived screen can change either and keep the
 * scrolling.
 */
#include "ScreenCredits.h"
#include "audio/SoundSystem.h"
#include "core/Files.h"
#include "core/InputManager.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/ProgressReport.h"
#include "ui/UIArea.h"

void ScreenCredits::start() {
    Screen::start();
    text.position = vec3(ui::kWidth * 0.5f, ui::kHeight, 0.0f);
    text.setLook(Textbox::defaultTextSize(), 1.4f, 1.0f);
    // A virtual call: the derived screen's file is read here if it overrides creditsText().
    text.setText(creditsText());
    // The first rows start a little way up the screen.
    text.scroll = ui::kHeight - kEndingLeft;
    add(&text);
}

std::string ScreenCredits::creditsText() { return readWholeFile(kCreditsFile); }

void ScreenCredits::update(float dt) {
    Screen::update(dt);
    if (state != kActive) return;
    // Actions count only with less than 100 units left to scroll, so an early press does nothing.
    if (text.remaining() < kEndingLeft && InputManager::instance().anyActionPressed()) creditsDone();
}

void ScreenCredits::creditsDone() { OrvathGame::instance().showTitle(); }

void ScreenCredits::stop() { SoundSystem::get().stopAll(); }

void ScreenCredits::reportState(StateReport& report) const { reportProgress(progress(), report); }
