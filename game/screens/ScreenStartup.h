#pragma once
#include "Screen.h"
#include "render/Sprite.h"

// The first screen: the engine's logo, then the credit line and the two logos while the
// first map loads behind them; then the title.
class ScreenStartup : public Screen {
public:
    static constexpr uint32_t kEngineLogoMs = 5000;
    static constexpr uint32_t kBeforePreloadMs = 100;
    static constexpr uint32_t kCreditMs = 1000;
    static constexpr uint32_t kLogosFromMs = 1100;
    static constexpr uint32_t kLogosToMs = 2900;
    static constexpr uint32_t kTitleAfterMs = 3000;

    void start() override;
    void update(float dt) override;

    Sprite titleLogo;
    Sprite makerLogo;
    Sprite engineLogo;
};
