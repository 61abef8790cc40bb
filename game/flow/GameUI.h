#pragma once
#include "UIMiniMap.h"
#include "audio/NamePool.h"
#include "render/Sprite.h"
#include "render/Textbox.h"
#include "scene/Entity.h"
#include <array>
#include <cstdint>

// The heads-up display of play: hearts, the held item, the esky, the triangle gauge,
// the play-time clock, the collected letters, the mini map and above all the message
// box, in which dialogue and notices are typed out letter by letter. One exists while
// the game scene runs; actors, props, pickups and sequences reach it through instance().
// Positions are in interface units (600 x 360, y down).
class GameUI : public Entity {
public:
    static constexpr float kWidth = 600.0f;
    static constexpr float kHeight = 360.0f;
    static constexpr int kHearts = 12;
    static constexpr int kLetters = 4;
    enum MessageStyle : uint8_t { kStyleSay = 0, kStyleItem = 1, kStyleQuestion = 2, kStyleBanner = 3 };
    enum PromptState : uint8_t { kNoPrompt = 0, kPromptWaiting = 1, kPromptYes = 2, kPromptNo = 3 };
    // Inventory bytes read by setStats.
    enum StatsByte : uint8_t { kHeartsByte = 0, kCapacityByte = 1, kLoadByte = 2, kLevelByte = 3, kItemByte = 4 };

    GameUI();
    ~GameUI() override;
    // Null while no HUD exists.
    static GameUI* instance();

    // Fonts and pictures are taken here, so a HUD can be made and driven without GL.
    void onAdded() override;
    void start() override;
    void update(float dt) override;
    void render() override;

    // Messages, from the player, townsfolk, props, pickups, sequences and missions.
    void showMessage(const char* text, float duration, uint8_t style);
    void showBanner(const char* title, const char* text, float duration, uint8_t style);
    void showDialogue(const char* title, const char* text, float duration, uint8_t style);
    void showPrompt(const char* text);
    void showPrompts(const char* text, const char* second);
    uint8_t promptState() const { return answer; }
    void setPromptState(uint8_t value) { answer = value; }
    // Hides every message part and the notice; the answer to a prompt stays readable.
    void reset();
    // A typing message other than a banner is closed at once.
    void closeMessage();
    // Holding action 1 then types the open message five times as fast.
    void allowHurry();
    bool isMessageShowing() const { return message.visible; }
    // An empty text hides the notice and resets the HUD.
    void showNotice(const char* text);
    void showLetters();
    void refreshMapSetting();
    void setMessageWaviness(float value) { waviness = value; }

    // The player's inventory bytes and combo count, every frame.
    void setStats(const uint8_t* bytes, uint8_t triangles);
    // The game's play time and whether its clock is shown, every frame.
    void setPlayClock(uint32_t milliseconds, bool shown);

    bool messageOpen = false;  // typing; ends once the text is out and closeDelay has passed
    uint8_t messageStyle = kStyleSay;
    float messageTime = 0.0f;  // the message parts are drawn while positive
    float messageDuration = 0.0f;
    float typeSpeed = 1.1f;
    float typeClock = 0.0f;  // banners: typing time so far; others: time until the next character
    uint16_t typedCount = 0;
    float closeDelay = 0.3f;
    float closeClock = 0.0f;
    float waviness = 0.0f;
    bool canHurry = false;
    bool isDialogue = false;
    uint8_t clickToggle = 0;
    float noticeTime = 0.0f;
    float lettersTime = 0.0f;
    bool showMap = false;
    uint8_t hideAll = 0;  // 1: only the message parts are drawn
    uint32_t playTimeMs = 0;
    bool clockShown = false;

    Textbox message;
    Textbox promptText;
    Textbox secondPrompt;
    Textbox bannerTitle;
    Textbox clockText;
    Textbox noticeText;
    Textbox coolerText;
    std::array<Sprite, kHearts> hearts;
    Sprite item;
    Sprite cooler;
    std::array<Sprite, kLetters> letters;
    Sprite gaugeBar;
    Sprite gaugeFrame;
    UIMiniMap miniMap;

private:
    // GameUIMessages.cpp
    void hideMessage();
    void restoreGrade();
    void type(float dt);
    void typeCharacters(float speed);
    void click();
    void finishTyping(float dt);
    void countDownMessage(float dt);
    // GameUIStats.cpp
    void showHearts(uint8_t value, uint8_t capacity);
    void showItem(uint8_t code);
    void showCoolerLoad(uint8_t load);
    void showTriangles(uint8_t triangles, uint8_t capacity);
    void pulseHearts(float dt);
    void blinkCooler();
    void updateLetters(float dt);
    void updateClock();
    // GameUI.cpp
    void applyTextSizes();
    void placeBannerAndPrompts();
    void renderStats();

    uint8_t answer = kNoPrompt;
    // Last shown values, so the sprites change only when they do; -1: none yet.
    int16_t shownHearts = -1;
    int16_t shownCapacity = -1;
    int16_t shownItem = -1;
    int16_t shownLoad = -1;
    bool coolerFull = false;
    NamePool talkSounds;
    NamePool writeSounds;
};
