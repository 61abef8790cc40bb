/*
 * Builds, lays out, updates and draws the heads-up display. The constructor places every part and
 * hides the texts and icons, onAdded then loads the pictures, and start takes the settings that
 * depend on progress. From then on update advances timers and typing and places the parts that
 * depend on text size, and render draws what is visible. The current HUD is shared through one
 * file-level pointer.
 */
#include "GameUI.h"
#include "Progress.h"
#include "core/GraphicsContext.h"
#include <cstdio>

namespace {
GameUI* hud = nullptr;

constexpr const char* kSheet = "mats/entities-hq.png";
constexpr const char* kGauge = "mats/tri.png";
constexpr float kIconSize = 32.0f;
constexpr float kMessageBottom = GameUI::kHeight - 50.0f;
constexpr float kWrapWidth = GameUI::kWidth - 100.0f;
constexpr float kBannerGap = 10.0f;
constexpr float kPromptGap = 10.0f;
constexpr vec2 kPromptAt{GameUI::kWidth - 30.0f, GameUI::kHeight - 25.0f};
constexpr vec2 kCoolerAt{GameUI::kWidth - 56.0f, 30.0f};
constexpr float kCoolerTextBelow = 16.0f;
constexpr uint8_t kTextSize = 20;
constexpr uint8_t kSmallTextSize = 18;
constexpr float kCloseDelay = 0.3f;
constexpr float kBriskCloseDelay = 0.1f;

void draw(Entity& part) {
    if (part.visible) part.render();
}

void hide(Entity& part) { part.visible = false; }
}  // namespace

GameUI* GameUI::instance() { return hud; }

GameUI::GameUI() : talkSounds("sfx/talk%i.wav", 3), writeSounds("sfx/write%i.wav", 3) {
    hud = this;
    layer = 100;
    // Sets up a text box hidden, so nothing shows until some call fills it.
    auto text = [](Textbox& box, vec2 pivot, vec2 at, vec3 colour) {
        box.setPivot(pivot);
        box.position = vec3(at, 0.0f);
        box.setColour(colour);
        hide(box);
    };
    text(message, {0.5f, 1.0f}, {kWidth * 0.5f, kMessageBottom}, vec3(1.0f));
    message.setWrapWidth(kWrapWidth);
    text(promptText, {1.0f, 1.0f}, kPromptAt, {0.7f, 0.9f, 0.7f});
    text(secondPrompt, {1.0f, 1.0f}, kPromptAt, {0.9f, 0.7f, 0.7f});
    text(bannerTitle, {0.5f, 1.0f}, {kWidth * 0.5f, kMessageBottom}, {0.8f, 0.8f, 0.7f});
    text(clockText, {0.0f, 1.0f}, {20.0f, kHeight - 20.0f}, vec3(1.0f));
    text(noticeText, {0.5f, 0.5f}, {kWidth * 0.5f, kHeight * 0.5f}, vec3(1.0f));
    noticeText.setWrapWidth(kWrapWidth);
    text(coolerText, {1.0f, 1.0f}, kCoolerAt + vec2(0.0f, kCoolerTextBelow), vec3(1.0f));

    auto icon = [](Sprite& sprite, vec2 at) {
        sprite.setSize(kIconSize, kIconSize);
        sprite.position = vec3(at, 0.0f);
        hide(sprite);
    };
    // Two rows of six: heart 7 is in column 1 of row 1, at x = 30 + 18 = 48 and y = 28 + 20 = 48.
    for (int i = 0; i < kHearts; ++i) {
        icon(hearts[size_t(i)], {30.0f + float(i % 6) * 18.0f, 28.0f + float(i / 6) * 20.0f});
        // Centred, so the pulse of a low heart grows it in place.
        hearts[size_t(i)].setPivot({0.5f, 0.5f});
    }
    icon(item, {kWidth - 60.0f, 55.0f});
    icon(cooler, kCoolerAt);
    for (Sprite& letter : letters) {
        icon(letter, vec2(0.0f));
        letter.setPivot({0.5f, 0.5f});
    }
    hide(gaugeBar);
    hide(gaugeFrame);
}

GameUI::~GameUI() {
    // A newer HUD may have taken the pointer already, and it must stay registered.
    if (hud == this) hud = nullptr;
}

void GameUI::onAdded() {
    for (Textbox* box : {&message, &promptText, &secondPrompt, &bannerTitle, &clockText, &noticeText, &coolerText})
        box->onAdded();
    for (Sprite& heart : hearts) heart.setImage(kSheet);
    item.setImage(kSheet);
    cooler.setImage(kSheet);
    cooler.setCellIndex(0, 8, 8);
    // Files are numbered from 1 and the array from 0.
    for (int i = 0; i < kLetters; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "mats/letter%i.png", i + 1);
        letters[size_t(i)].setImage(name);
    }
    gaugeBar.setImage(kGauge);
    gaugeFrame.setImage(kGauge);
    // The picture holds the triangle's face above a bar row and a frame row.
    gaugeFrame.setUv(56.0f / 64.0f, 1.0f, 1.0f, 0.0f);
    miniMap.onAdded();
    applyTextSizes();
}

void GameUI::start() {
    // Showing a message does not touch this delay, so the value chosen here holds for later
    // messages too.
    closeDelay = progress().difficulty == Progress::kBrutal ? kBriskCloseDelay : kCloseDelay;
    refreshMapSetting();
}

// Also runs on every update, so the sizes follow a change of ortho mode.
void GameUI::applyTextSizes() {
    const GraphicsContext* graphics = GraphicsContext::instance();
    const bool ortho = graphics && graphics->isOrthoMode();
    const uint8_t size = ortho ? Textbox::defaultTextSize() : kTextSize;
    const uint8_t small = ortho ? Textbox::defaultTextSize() : kSmallTextSize;
    for (Textbox* box : {&message, &promptText, &secondPrompt, &bannerTitle, &noticeText}) box->setTextSize(size);
    clockText.setTextSize(small);
    coolerText.setTextSize(small);
}

void GameUI::update(float dt) {
    applyTextSizes();
    message.setWaviness(waviness);
    // Typing runs before the countdown: in the frame that closes a message, countDownMessage
    // already starts on its display time.
    if (message.visible && messageOpen) type(dt);
    countDownMessage(dt);
    if (noticeTime > 0.0f) {
        noticeTime -= dt;
        if (noticeTime <= 0.0f) hide(noticeText);
    }
    updateLetters(dt);
    pulseHearts(dt);
    blinkCooler();
    updateClock();
    miniMap.setClockShown(clockShown);
    miniMap.update(dt);
    // Comes last because it measures text blocks, whose size depends on the text size set above.
    placeBannerAndPrompts();
}

void GameUI::placeBannerAndPrompts() {
    // The title sits on top of the message, however many lines that has: a block 40 high puts it
    // at 310 - 40 - 10 = 260.
    bannerTitle.position.y = kMessageBottom - message.blockSize().y - kBannerGap;
    // The second prompt ends left of the first: with a first prompt 80 wide its right edge is at
    // 570 - 80 - 10 = 480.
    secondPrompt.position.x = kPromptAt.x - promptText.blockSize().x - kPromptGap;
}

void GameUI::setPlayClock(uint32_t milliseconds, bool shown) {
    playTimeMs = milliseconds;
    clockShown = shown;
}

void GameUI::render() {
    if (GraphicsContext* graphics = GraphicsContext::instance()) graphics->setDepthMode(GraphicsContext::kDepthFlat);
    // A notice replaces the whole HUD while it is up.
    if (noticeText.visible) {
        noticeText.render();
        return;
    }
    // The prompts depend on this time as well, which is why showPrompt sets it even without a
    // message.
    if (messageTime > 0.0f) {
        if (hideAll != 1) {
            draw(promptText);
            draw(secondPrompt);
        }
        draw(bannerTitle);
        draw(message);
    }
    if (clockShown) draw(clockText);
    if (hideAll != 1) renderStats();
}

void GameUI::renderStats() {
    // Icons 32 wide stand 18 apart and overlap, so drawing from the last to the first leaves the
    // earlier hearts on top.
    for (int i = kHearts - 1; i >= 0; --i) draw(hearts[size_t(i)]);
    for (Sprite& letter : letters) draw(letter);
    draw(item);
    draw(cooler);
    draw(coolerText);
    // The map makes way for a message and returns once it is hidden.
    if (showMap && !isMessageShowing()) draw(miniMap);
    draw(gaugeFrame);
    draw(gaugeBar);
}
