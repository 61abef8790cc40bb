// The controller: who has the player this frame (death, a notice, a freeze, a message,
// a sequence) and, when nobody does, normal play.
#include "Player.h"
#include "actors/EngagedList.h"
#include "core/InputManager.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "sequences/CurrentSequence.h"

// Gives each frame to the first thing that claims the player, through a chain of early returns.
// The actor update and the HUD stats come first and always run; then death or a notice, a freeze,
// an open interface, a sequence and a plain message are tried before normalPlay. Buttons 1 and 2
// are queued as strike and evade up front, so a branch that uses a press has to clear its queue.
// Cooldowns stand still during death, a notice or a freeze.
void Player::update(float dt) {
    Actor::update(dt);
    GameUI* hud = GameUI::instance();
    if (hud) {
        uint8_t stats[kStatsSize];
        readStats(stats);
        hud->setStats(stats, combo);
    }
    if (corpseTimer > 0.0f || (hud && hud->noticeTime > 0.0f)) {
        disengageAll();
        return;
    }
    if (freezeTimer > 0.0f) {
        freezeTimer -= dt;
        return;
    }
    if (itemShowTimer > 0.0f) {
        itemShowTimer -= dt;
        // pickUp shows the item in hand but keeps weaponType, so setting that type again brings
        // the real weapon back.
        if (itemShowTimer < 0.0f) setWeapon(weaponType);
    }
    messageTime += dt;
    const InputManager& input = InputManager::instance();
    strikeQueued = input.isActionPressed(1);
    evadeQueued = input.isActionPressed(2);
    if (actionCooldown > 0.0f) actionCooldown -= dt;
    if (comboCooldown > 0.0f) comboCooldown -= dt;

    if (interfaceHolds()) return;
    if (isSequenceRunning()) {
        answerSequence();
        return;
    }
    if (hud && hud->isMessageShowing()) {
        disengageAll();
        // Renewed on each frame of the message, so half a second is left after it closes.
        hurtCooldown = 0.5f;
        hud->showPrompt("OK");
        if (input.isActionPressed(1)) {
            hud->reset();
            // The press that closes the message would otherwise also strike.
            strikeQueued = false;
            promptTarget = nullptr;
        }
        slideVelocity = vec3(0.0f);
        return;
    }
    normalPlay(dt);
}

// Returns true while the interface has the player, and update then goes no further.
bool Player::interfaceHolds() {
    GameUI* hud = GameUI::instance();
    if (!hud || !(hud->messageOpen || hud->lettersTime > 0.0f || hud->noticeTime > 0.0f)) return false;
    disengageAll();
    hurtCooldown = 0.5f;
    // The 0.1 second gap, counted from the last accepted press, keeps presses from following each
    // other too closely.
    if (messageTime > 0.1f && InputManager::instance().isActionPressed(1)) {
        if (OrvathGame::instance().timerShown())
            hud->closeMessage();
        else
            hud->allowHurry();
        messageTime = 0.0f;
        strikeQueued = false;
    }
    slideVelocity = vec3(0.0f);
    return true;
}

void Player::answerSequence() {
    disengageAll();
    moveInput = vec2(0.0f);
    slideVelocity = vec3(0.0f);
    if (!isSequenceWaitingForInterface()) return;
    hurtCooldown = 0.5f;
    GameUI* hud = GameUI::instance();
    // Without a HUD there is nothing to answer: the sequence goes on at once.
    if (hud) {
        const InputManager& input = InputManager::instance();
        // If both are pressed at a question, yes wins; at a plain Continue either one counts as
        // yes.
        bool yes = input.isActionPressed(1), no = input.isActionPressed(2);
        if (hud->promptState() == GameUI::kPromptWaiting) {
            hud->showPrompts("Yes", "No");
            if (yes)
                hud->setPromptState(GameUI::kPromptYes);
            else if (no)
                hud->setPromptState(GameUI::kPromptNo);
        } else {
            hud->showPrompt("Continue");
            if (yes || no) hud->setPromptState(GameUI::kPromptYes);
        }
        // Relies on both answers being numbered above kPromptWaiting. An answer given in this
        // frame passes at once.
        if (hud->promptState() <= GameUI::kPromptWaiting) return;
        hud->reset();
    }
    continueSequence();
    // The answering press must not turn into a strike or a roll.
    strikeQueued = evadeQueued = false;
}
