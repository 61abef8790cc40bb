// The message box: typing, pauses, clicks, hurrying, prompts, banners and the notice.
#include "GameUI.h"
#include "audio/SoundSystem.h"
#include "core/GraphicsContext.h"
#include "core/InputManager.h"
#include "render/Camera.h"
#include "render/Random.h"
#include <cstring>

namespace {
// Keeps prompts drawn. countDownMessage leaves it alone while no message is visible.
constexpr float kPromptTime = 1000.0f;
constexpr float kNoticeTime = 4.0f;
constexpr float kNewMessageSpeed = 1.1f;
constexpr float kHurriedSpeed = 5.0f;
// In seconds, divided by the typing speed: at 1.1 a letter takes about 0.027 s, and a full stop
// before a blank 25 times that, about 0.68 s.
constexpr float kLetterTime = 0.03f;
constexpr float kBannerShakeStrength = 1.5f;
constexpr float kBannerEndShake = 0.1f;
constexpr float kClickVolume = 0.6f;
// No click on the first character.
constexpr uint8_t kQuietStart = 100;
constexpr int kHurryAction = 1;

void setGrade(float first, float contrast, float saturation) {
    if (GraphicsContext* graphics = GraphicsContext::instance()) graphics->setGrade(first, contrast, saturation);
}

// How much longer than a letter the reader pauses after a mark followed by a blank.
float pauseAfter(char mark, char next) {
    // A mark inside a number such as "3.5" or at the very end of the text causes no pause.
    if (next != ' ') return 1.0f;
    if (std::strchr(".!?", mark)) return 25.0f;
    if (mark == ',') return 8.0f;
    if (std::strchr("-:;", mark)) return 16.0f;
    return 1.0f;
}
}  // namespace

void GameUI::showMessage(const char* text, float duration, uint8_t style) {
    bannerTitle.visible = false;
    // A question waits for its answer however it was shown.
    answer = style == kStyleQuestion ? kPromptWaiting : kNoPrompt;
    // An empty text takes the current message away, and the zero time stops render from drawing
    // the prompts too.
    if (!text || !text[0]) {
        messageTime = 0.0f;
        hideMessage();
        return;
    }
    promptText.visible = secondPrompt.visible = false;
    message.visible = true;
    messageOpen = true;
    messageStyle = style;
    typeSpeed = kNewMessageSpeed;
    waviness = 0.0f;
    if (style == kStyleBanner) {
        // Banners are typed by their share of the duration, so a speed of 1 makes the typing last
        // exactly that long.
        typeSpeed = 1.0f;
        if (Camera* camera = Camera::active()) camera->holdShake(duration, kBannerShakeStrength);
        setGrade(0.5f, 1.6f, 0.5f);
    }
    // Any value but 0 makes the next click() silent and resets it to 0. Starting from 100 the
    // calls go silent, sound, silent; starting from 0 the first one sounds.
    clickToggle = style == kStyleItem || style == kStyleBanner ? kQuietStart : 0;
    messageDuration = duration;
    typeClock = 0.0f;
    closeClock = 0.0f;
    message.setText(text);
    // The first character is shown at once, before any typing time has passed.
    typedCount = 1;
    message.setShownCount(typedCount);
    messageTime = duration;
    // Each message has to be allowed to hurry again, so allowHurry must be called after this.
    canHurry = false;
}

void GameUI::showBanner(const char* title, const char* text, float duration, uint8_t style) {
    // Must come first, because it hides the title that is shown below.
    showMessage(text, duration, style);
    bannerTitle.setText(title);
    bannerTitle.visible = true;
    isDialogue = false;
}

void GameUI::showDialogue(const char* title, const char* text, float duration, uint8_t style) {
    showBanner(title, text, duration, style);
    // Set after showBanner, which has just given both fields their values for plain messages.
    typeSpeed = 1.0f;
    isDialogue = true;
}

void GameUI::showPrompt(const char* text) {
    // Leaves a banner that is still typing in place.
    closeMessage();
    promptText.setText(text);
    promptText.visible = true;
    secondPrompt.visible = false;
    messageTime = kPromptTime;
}

void GameUI::showPrompts(const char* text, const char* second) {
    showPrompt(text);
    secondPrompt.setText(second);
    secondPrompt.visible = true;
}

void GameUI::reset() {
    bannerTitle.visible = false;
    // Also restores the colours a banner changed.
    hideMessage();
    promptText.visible = secondPrompt.visible = false;
    noticeText.visible = false;
    noticeTime = 0.0f;
    isDialogue = false;
    miniMap.reset();
}

void GameUI::closeMessage() {
    if (messageOpen && messageStyle != kStyleBanner) hideMessage();
}

// A hidden message is closed too: one that kept typing unseen would hold the player.
void GameUI::hideMessage() {
    messageOpen = false;
    message.visible = false;
    waviness = 0.0f;
    restoreGrade();
}

void GameUI::restoreGrade() { setGrade(1.0f, 1.0f, 1.0f); }

void GameUI::allowHurry() {
    if (messageOpen && messageStyle != kStyleBanner) canHurry = true;
}

void GameUI::showNotice(const char* text) {
    if (!text || !text[0]) {
        reset();
        return;
    }
    noticeText.setText(text);
    noticeText.visible = true;
    noticeTime = kNoticeTime;
}

void GameUI::type(float dt) {
    const uint16_t length = uint16_t(std::strlen(message.text()));
    const float speed = canHurry && InputManager::instance().isActionHeld(kHurryAction) ? kHurriedSpeed : typeSpeed;
    if (messageStyle == kStyleBanner) {
        typeClock += dt * speed;
        // A banner of 4 s with 40 characters shows 10 of them after 1 s. Without a positive
        // duration all appear at once.
        const float part = messageDuration > 0.0f ? typeClock / messageDuration : 1.0f;
        typedCount = part >= 1.0f ? length : uint16_t(part * float(length));
    } else if (typedCount < length) {
        // A positive clock is time still to wait. Once it has run out, the next frame types.
        if (typeClock > 0.0f)
            typeClock -= dt;
        else
            typeCharacters(speed);
        click();
    }
    message.setShownCount(typedCount);
    if (typedCount >= length) finishTyping(dt);
}

// Types as many characters as the elapsed time covers. When hurried a letter costs 0.006 s, so a
// clock at -0.015 goes to -0.009, -0.003 and 0.003, and three letters appear in one frame.
void GameUI::typeCharacters(float speed) {
    const char* text = message.text();
    const uint16_t length = uint16_t(std::strlen(text));
    while (typedCount < length) {
        // For the last character the next one is the terminating zero, so this stays inside the
        // string.
        const float pause = pauseAfter(text[typedCount], text[typedCount + 1]);
        ++typedCount;
        typeClock += kLetterTime / speed * pause;
        // A pause ends the batch even if the clock is still negative, so the text after a mark
        // never appears in the same frame.
        if (pause > 1.0f || typeClock > 0.0f) return;
    }
}

// Every second frame while letters appear.
void GameUI::click() {
    if (clickToggle != 0) {
        clickToggle = 0;
        return;
    }
    clickToggle = 1;
    NamePool& sounds = isDialogue ? talkSounds : writeSounds;
    // The unsigned cast keeps the remainder from being negative, so the index stays below the
    // count.
    const char* name = sounds.pick(uint8_t(uint32_t(globalRandom().next()) % sounds.count()));
    SoundSystem::get().playSound(name, kClickVolume, 0.0f, 0);
}

// Called every frame once the whole text is out. Closing only ends the typing: the message stays
// visible until countDownMessage hides it.
void GameUI::finishTyping(float dt) {
    closeClock += dt;
    if (closeClock <= closeDelay) return;
    messageOpen = false;
    waviness = 0.0f;
    restoreGrade();
    if (messageStyle == kStyleBanner)
        if (Camera* camera = Camera::active()) camera->shake(kBannerEndShake);
}

void GameUI::countDownMessage(float dt) {
    // The display time starts only after typing has closed. A banner of 4 s therefore types for 4
    // s, waits for closeDelay and then stays for another 4 s.
    if (!message.visible || messageOpen || messageTime <= 0.0f) return;
    messageTime -= dt;
    // Prompt texts keep their visible flag, but render skips them once the time has run out.
    if (messageTime <= 0.0f) message.visible = bannerTitle.visible = false;
}
