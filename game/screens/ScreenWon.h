#pragma once
#include "Screen.h"
#include "flow/ReportSource.h"
#include "ui/UIProgress.h"
#include <string>

// The end of the story: the title earned by the lowest difficulty played, the progress
// panel, the achievements and missions of the finish; after a while, the credits.
class ScreenWon : public Screen, public ReportSource {
public:
    static constexpr float kCreditsAfter = 5.0f;
    static constexpr uint32_t kSpeedySeconds = 3600;

    void start() override;
    // The finished record: its flags, missions and completion.
    void reportState(StateReport& report) const override;
    void update(float dt) override;

    // "QUEST CONQUERED!", "QUEST COMPLETE!" or "STORY COMPLETE!", with " [OG]" for a game
    // in the alternative mode.
    static std::string title(uint8_t lowestDifficulty, bool og);
    // Unlocks what the finished record has earned and completes the finishing missions.
    static void award(uint8_t lowestDifficulty, uint8_t percent, uint32_t playSeconds);

    UIProgress panel;
    Textbox version;
};
