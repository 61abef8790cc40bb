// Hearts, the held item, the esky, the triangle gauge, the letters and the clock.
#include "GameUI.h"
#include "OrvathGame.h"
#include "Progress.h"
#include "ProgressKeys.h"

namespace {
constexpr uint8_t kSheetColumns = 8;
constexpr uint8_t kHeartRow = 4;
enum HeartFrame : uint8_t { kFullHeart = 1, kHalfHeart = 2, kEmptyHeart = 4 };
// Two rows of twelve halves; setStats cuts higher values to this before comparing or drawing them.
constexpr uint8_t kCountedHalves = 24;
// Item icons sit at sheet frame (code - 2); codes outside the sheet show nothing.
constexpr uint8_t kFirstItemCode = 2;
constexpr int kSheetFrames = 64;
constexpr float kGaugeSlots = 8.0f;
constexpr vec2 kGaugeSize{50.0f, 5.0f};
constexpr vec2 kGaugeFrameSize{53.0f, 7.0f};
constexpr float kGaugeX = 34.0f, kGaugeY = 60.0f, kGaugeRowStep = 24.0f;
constexpr uint8_t kHalvesPerHeartRow = 12;
constexpr uint32_t kBlinkPeriodMs = 500, kBlinkOnMs = 250;
constexpr vec3 kFullCoolerColour{1.0f, 0.8f, 0.8f};
constexpr uint32_t kPulsePeriodMs = 500, kPulseBeatMs = 100;
constexpr float kPulseRate = 0.1f;
constexpr float kLettersTime = 3.0f;
constexpr float kLetterSpacing = 48.0f;
constexpr float kLettersRowY = GameUI::kHeight * 0.15f;
}  // namespace

// Compares the incoming bytes with the values the show methods last stored, so hearts, item and
// load text are rebuilt only after a change. A null pointer leaves the display as it was.
void GameUI::setStats(const uint8_t* bytes, uint8_t triangles) {
    if (!bytes) return;
    const uint8_t value = bytes[kHeartsByte] > kCountedHalves ? kCountedHalves : bytes[kHeartsByte];
    // Capacity is compared too, since it decides which hearts are visible even when the value
    // stays the same.
    if (value != shownHearts || bytes[kCapacityByte] != shownCapacity) showHearts(value, bytes[kCapacityByte]);
    if (bytes[kItemByte] != shownItem) showItem(bytes[kItemByte]);
    if (bytes[kLoadByte] != shownLoad) showCoolerLoad(bytes[kLoadByte]);
    // Worked out on each call because a new level moves the limit while the load stays put: at
    // level 0 the limit is 50, so a load of 50 counts as full.
    coolerFull = bytes[kLoadByte] >= coolerCapacity(bytes[kLevelByte]);
    showTriangles(triangles, bytes[kCapacityByte]);
}

void GameUI::showHearts(uint8_t value, uint8_t capacity) {
    shownHearts = value;
    shownCapacity = capacity;
    for (int i = 0; i < kHearts; ++i) {
        Sprite& heart = hearts[size_t(i)];
        heart.visible = 2 * i < capacity;
        uint8_t frame = kEmptyHeart;
        // Tested before the full case, which would also match the half heart. A value of 5 gives
        // full hearts at 0 and 1, a half at 2 and empty ones from 3 on.
        if (2 * i + 1 == value)
            frame = kHalfHeart;
        else if (2 * i < value)
            frame = kFullHeart;
        heart.setCell(frame, kHeartRow, kSheetColumns, kSheetColumns);
    }
}

void GameUI::showItem(uint8_t code) {
    shownItem = code;
    // Code 2 shows frame 0 and code 65 frame 63; 66 hides the sprite, as do 0 and 1.
    item.visible = code >= kFirstItemCode && code - kFirstItemCode < kSheetFrames;
    if (item.visible) item.setCellIndex(uint8_t(code - kFirstItemCode), kSheetColumns, kSheetColumns);
}

void GameUI::showCoolerLoad(uint8_t load) {
    shownLoad = load;
    // The load is in tenths of a kilogram: 57 reads "5.7kg".
    coolerText.setTextf("%i.%ikg", load / 10, load % 10);
    cooler.visible = coolerText.visible = load != 0;
}

void GameUI::showTriangles(uint8_t triangles, uint8_t capacity) {
    gaugeBar.visible = gaugeFrame.visible = triangles != 0;
    const float fill = float(triangles) / kGaugeSlots;
    // The bar is cut, not squeezed, so its ends keep their look.
    gaugeBar.setUv(48.0f / 64.0f, fill, 56.0f / 64.0f, 0.0f);
    gaugeBar.setSize(kGaugeSize.x * fill, kGaugeSize.y);
    gaugeFrame.setSize(kGaugeFrameSize.x, kGaugeFrameSize.y);
    // Capacities 1 to 12 keep the gauge at 60; 13 gives (13 - 1) / 12 = 1 and moves it to 84,
    // making room for a second row of hearts.
    const float y = kGaugeY + float((capacity - 1) / kHalvesPerHeartRow) * kGaugeRowStep;
    gaugeBar.position = vec3(kGaugeX, y, 0.0f);
    gaugeFrame.position = vec3(kGaugeX - 1.0f, y - 1.0f, 0.0f);
}

// A low first heart beats.
void GameUI::pulseHearts(float dt) {
    const float ease = damp(kPulseRate, dt);
    // The other hearts aim at scale 1, and so does the first once it stops beating, so it eases
    // back instead of jumping.
    for (int i = 0; i < kHearts; ++i) {
        float target = 1.0f;
        if (i == 0 && shownHearts >= 1 && shownHearts <= 3)
            target = playTimeMs % kPulsePeriodMs < kPulseBeatMs ? 1.2f : 0.75f;
        vec3& s = hearts[size_t(i)].scale;
        const float eased = s.x + (target - s.x) * ease;
        s = vec3(eased, eased, 1.0f);
    }
}

void GameUI::blinkCooler() {
    const bool coloured = coolerFull && playTimeMs % kBlinkPeriodMs < kBlinkOnMs;
    coolerText.setColour(coloured ? kFullCoolerColour : vec3(1.0f));
}

void GameUI::showLetters() {
    lettersTime = kLettersTime;
    for (int i = 0; i < kLetters; ++i)
        letters[size_t(i)].visible = progress().hasFlag(collectableKey("letter", uint32_t(i + 1)));
}

void GameUI::updateLetters(float dt) {
    if (lettersTime <= 0.0f) return;
    lettersTime -= dt;
    for (int j = 0; j < kLetters; ++j) {
        Sprite& letter = letters[size_t(j)];
        const float x = (kWidth - kLetterSpacing * kLetters) * 0.5f + kLetterSpacing * float(j);
        letter.position = vec3(x, kLettersRowY, 0.0f);
        // Has to happen on the call that ends the timer, because the next call returns at the top.
        if (lettersTime <= 0.0f) letter.visible = false;
    }
}

void GameUI::updateClock() {
    if (!clockShown) return;
    clockText.setText(OrvathGame::formatPlayTime(playTimeMs).c_str());
    clockText.visible = true;
}

void GameUI::refreshMapSetting() {
    showMap = progress().hasFlag("shotmap");
    miniMap.reset();
}
