/*
 * Shows the letters and is done after more than 800 ms; nothing here hides them again.
 */
#include "ShowLettersStep.h"
#include "core/FrameClock.h"
#include "flow/GameUI.h"

void ShowLettersStep::begin() {
    startTime = FrameClock::programTicks();
    if (GameUI* hud = GameUI::instance()) hud->showLetters();
}

bool ShowLettersStep::isDone() { return FrameClock::programTicks() - startTime > kShowMs; }
