/*
 * Closes a finished game: it pauses play, rates the run, grants what it has earned and shows the
 * result. The lowest difficulty is worked out once and feeds both the rewards and the headline.
 * After five seconds any action leads on to the credits.
 */
#include "ScreenWon.h"
#include "ScreenTitle.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundSystem.h"
#include "core/InputManager.h"
#include "flow/GameService.h"
#include "flow/Missions.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/ProgressReport.h"
#include "flow/ProgressSummary.h"
#include "ui/UIArea.h"
#include <algorithm>

namespace {
constexpr vec3 kTitleAt{ui::kWidth * 0.5f, ui::kHeight * 0.15f, 0.0f};
// Relative to the title, so moving the title takes the panel along.
constexpr vec3 kPanelFromTitle{-64.0f, 32.0f, 0.0f};
}  // namespace

std::string ScreenWon::title(uint8_t lowest, bool og) {
    std::string text = lowest >= Progress::kBrutal    ? "QUEST CONQUERED!"
                       : lowest == Progress::kIntended ? "QUEST COMPLETE!"
                                                       : "STORY COMPLETE!";
    return og ? text + " [OG]" : text;
}

// The tests are independent and rewards add up: 104 percent unlocks both "complete" and "cranky",
// while 103 gives only the first of them. The time limit is strict, so 3599 seconds earn "speedy"
// and 3600 do not.
void ScreenWon::award(uint8_t lowest, uint8_t percent, uint32_t playSeconds) {
    GameService& service = gameService();
    if (lowest >= Progress::kBrutal) service.unlockAchievement("complete_maso");
    if (lowest >= Progress::kIntended) service.unlockAchievement("complete_intended");
    if (percent > 99) service.unlockAchievement("complete");
    if (percent > 103) service.unlockAchievement("cranky");
    if (playSeconds < kSpeedySeconds) completeMission("speedy");
    if (!progress().hasFlag("lake")) completeMission("lakeless");
}

void ScreenWon::start() {
    Screen::start();
    OrvathGame& game = OrvathGame::instance();
    game.setPaused(true);
    const Progress& record = progress();
    // The record lowers its lowest difficulty only when it is saved.
    const uint8_t lowest = std::min(record.lowestDifficulty, record.difficulty);
    // The percentage is computed before award() completes the finishing missions. Whole-second
    // division drops the remainder, so 3599999 milliseconds still count as 3599 seconds.
    award(lowest, progressSummary(record).percent, game.playTime() / 1000);
    mainText.setTextSize(32);
    mainText.setPivot({0.5f, 0.5f});
    mainText.position = kTitleAt;
    mainText.setText(title(lowest, OrvathGame::isGameMode(1)).c_str());
    panel.position = kTitleAt + kPanelFromTitle;
    version.layer = kInterfaceLayer;
    version.setTextSize(14);
    version.setPivot({1.0f, 1.0f});
    version.position = vec3(ui::kWidth * 0.95f, ui::kHeight * 0.95f, 0.0f);
    version.setText(ScreenTitle::kVersion);
    add(&mainText);
    add(&panel);
    add(&version);
    SoundSystem::get().playSound("sfx/thunder.wav", 1.0f, 0.0f, 0);
    MusicPlayer::get().stopAll();
}

void ScreenWon::update(float dt) {
    Screen::update(dt);
    if (state != kActive) return;
    // The delay keeps a press left over from play from skipping the result.
    if (seconds() > kCreditsAfter && InputManager::instance().anyActionPressed()) OrvathGame::instance().showCredits();
}

void ScreenWon::reportState(StateReport& report) const { reportProgress(progress(), report); }
