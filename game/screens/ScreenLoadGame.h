#pragma once
#include "Screen.h"
#include "ui/UIProgress.h"

// Before a saved game (or any game in the alternative mode): a pretend loading bar of
// words with a tip; a saved game waits for a key once ready, a fresh one starts at once.
class ScreenLoadGame : public Screen {
public:
    void start() override;
    void update(float dt) override;

    UIProgress panel;
    float speed = 0.4f;
    int32_t stage = 0;
    bool waitsForKey = false;
    float tipX = 20.0f;
};
