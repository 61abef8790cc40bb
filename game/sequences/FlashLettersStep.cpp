/*
 * Derives the blink phase from the time since begin() and acts only when it changes, so a shown
 * phase chimes once however many frames it lasts.
 */
#include "FlashLettersStep.h"
#include "audio/SoundSystem.h"
#include "core/FrameClock.h"
#include "flow/GameUI.h"

namespace {
constexpr const char* kChime = "sfx/collectletter.wav";
}  // namespace

void FlashLettersStep::begin() {
    startTime = FrameClock::programTicks();
    lastPhase = 0;
    if (GameUI* hud = GameUI::instance()) hud->showLetters();
}

bool FlashLettersStep::isDone() {
    uint32_t phase = (FrameClock::programTicks() - startTime) / kPhaseMs;
    if (phase != lastPhase) {
        lastPhase = phase;
        if (GameUI* hud = GameUI::instance()) {
            if (phase % 2) {
                hud->showLetters();
                SoundSystem::get().playSound(kChime, 1.0f, 0.0f, 0);
            } else {
                for (Sprite& letter : hud->letters) letter.visible = false;
            }
        }
    }
    // Phase 7 starts at 2100 ms; being odd, it shows the letters above before the step reports
    // done.
    return phase > kLastPhase;
}
