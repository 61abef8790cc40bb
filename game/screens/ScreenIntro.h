#pragma once
#include "Screen.h"
#include "render/Sprite.h"
#include "ui/UIScrollingText.h"
#include <string>

// Before a new game: a line of pretext, then the story crawls up over a background
// while the logo shrinks away, and the background rises out of sight into play.
// Read from "data/intro.xml"; with the clock setting on, action 3 skips it.
class ScreenIntro : public Screen {
public:
    static constexpr const char* kIntroFile = "data/intro.xml";
    static constexpr float kPretextSeconds = 4.0f;
    static constexpr float kSpeedFactor = 1.075f;
    static constexpr float kBackgroundHeight = 720.0f;

    void start() override;
    void update(float dt) override;

    // Reads the intro file; false after logging why.
    bool read(const char* path);
    // The logo's height factor t seconds into the crawl.
    static float logoShrink(float t);

    std::string background;
    std::string logoImage;
    Sprite backdrop;
    Sprite logo;
    UIScrollingText crawl;
    float backdropOffset = 0.0f;

private:
    void beginCrawl();
    void play();
};
