/*
 * Shows a banner, adds a second line after a delay and then continues the game. A scaled clock
 * drives both moments, while the banner position is static and so outlasts the screen object.
 */
#include "ScreenDied.h"
#include "core/FrameClock.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "ui/UIArea.h"

namespace {
// Must hold exactly kBanners entries: a shorter list would leave null pointers at the end, a
// longer one would not compile.
const char* const kBannerTable[ScreenDied::kBanners] = {
    "DED",    "A'SPLODE",    "CARKED IT",    "NO MORE", "COOKED", "YOLO'D",       "FOR ENGLAND JAMES",
    "DONE",   "FIN",         "MUNTED",       "SHUNTED IT", "SHIT THE BED", "PUNTED", "CHICKEN FEED",
    "ENDED",  "COOKED IT",   "BOROMIR'D",
};
// -1 until the first death of the run.
int lastBanner = -1;
}  // namespace

const char* ScreenDied::nextBanner(uint32_t ticks) {
    // Ticks of 40 give 40 % 17, banner 6, and the next death shows 7; after 16 the count wraps to
    // 0.
    lastBanner = lastBanner < 0 ? int(ticks % kBanners) : (lastBanner + 1) % kBanners;
    return kBannerTable[lastBanner];
}

void ScreenDied::start() {
    Screen::start();
    mainText.setTextSize(32);
    mainText.setPivot({0.5f, 0.5f});
    mainText.position = vec3(ui::kWidth * 0.5f, ui::kHeight * 0.48f, 0.0f);
    mainText.setText(nextBanner(FrameClock::programTicks()));
    secondText.setTextSize(15);
    secondText.setPivot({0.5f, 0.5f});
    secondText.position = vec3(ui::kWidth * 0.5f, ui::kHeight * 0.56f, 0.0f);
    secondText.setText("YOU DIED");
    secondText.visible = false;
    add(&mainText);
    add(&secondText);
}

void ScreenDied::update(float dt) {
    Screen::update(dt);
    if (state != kActive) return;
    // At double rate the second line appears after 0.65 seconds instead of 1.3, and play resumes
    // after 2.5 instead of 5.
    clock += dt * (progress().difficulty >= Progress::kBrutal ? 2.0f : 1.0f);
    secondText.visible = clock > kYouDiedAt;
    if (clock > kContinueAt) OrvathGame::instance().continueGame();
}
