#pragma once
#include "Screen.h"

// A banner of the death table and "YOU DIED", then the game goes on from the slot.
// Its clock runs twice as fast on "Brutal".
class ScreenDied : public Screen {
public:
    static constexpr int kBanners = 17;
    static constexpr float kYouDiedAt = 1.3f;
    static constexpr float kContinueAt = 5.0f;

    void start() override;
    void update(float dt) override;

    // The next banner of the table: the first death of a run picks one by the tick
    // count, each later death takes the one after.
    static const char* nextBanner(uint32_t ticks);

    float clock = 0.0f;
};
