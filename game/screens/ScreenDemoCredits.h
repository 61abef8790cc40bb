#pragma once
#include "ScreenCredits.h"

// The credits at the end of the demo's last map; leaving them also opens the page
// about the full game.
class ScreenDemoCredits : public ScreenCredits {
public:
    static constexpr const char* kDemoFile = "data/demo.txt";

    std::string creditsText() override;
    void creditsDone() override;
};
