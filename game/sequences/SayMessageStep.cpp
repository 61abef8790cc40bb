#include "SayMessageStep.h"
#include "flow/GameUI.h"

namespace {
constexpr float kMessageTime = 3.0f;
}  // namespace

SayMessageStep::SayMessageStep(const char* text) : text(text) {}

void SayMessageStep::begin() {
    GameUI* hud = GameUI::instance();
    if (hud && !text.empty()) hud->showMessage(text.str(), kMessageTime, GameUI::kStyleSay);
}

bool SayMessageStep::isDone() {
    if (text.empty()) return true;
    // The pause menu stops sequences altogether, so only the message is left to wait for.
    GameUI* hud = GameUI::instance();
    return !hud || (!hud->messageOpen && !hud->isMessageShowing());
}
