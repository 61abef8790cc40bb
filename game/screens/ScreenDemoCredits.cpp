/*
 * Replaces the credits text and opens the store page after the usual return to the title.
 */
#include "ScreenDemoCredits.h"
#include "core/Files.h"
#include "flow/OrvathGame.h"

std::string ScreenDemoCredits::creditsText() { return readWholeFile(kDemoFile); }

void ScreenDemoCredits::creditsDone() {
    ScreenCredits::creditsDone();
    OrvathGame::instance().openStorePage();
}
