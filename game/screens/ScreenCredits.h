#pragma once
#include "Screen.h"
#include "flow/ReportSource.h"
#include "ui/UIScrollingText.h"
#include <string>

// The credits rise up the screen; near their end any action returns to the title.
class ScreenCredits : public Screen, public ReportSource {
public:
    static constexpr const char* kCreditsFile = "data/credits.txt";
    // Left to scroll when an action may end the screen.
    static constexpr float kEndingLeft = 100.0f;

    void start() override;
    // The finished record: its flags, missions and completion.
    void reportState(StateReport& report) const override;
    void update(float dt) override;
    void stop() override;
    virtual std::string creditsText();
    virtual void creditsDone();

    UIScrollingText text;
};
