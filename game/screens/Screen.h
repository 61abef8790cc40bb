#pragma once
#include "core/Scene.h"
#include "render/Camera.h"
#include "render/Textbox.h"
#include <cstdint>
#include <functional>

// One stage of the program outside play: start-up logos, title, loading, intro, death,
// victory and credits. A screen ends itself by asking the game for the next one.
class Screen : public Scene {
public:
    Screen();
    ~Screen() override;
    void start() override;
    void render(Game& game) override;
    // Runs the done action.
    virtual void finish();

    // Milliseconds since the current phase began, on the program's clock.
    uint32_t phaseMs() const;
    void setPhase(int32_t next);
    // Seconds since the screen started.
    float seconds() const;

    Textbox mainText;
    Textbox secondText;
    Camera camera;
    uint32_t startTick = 0;
    uint32_t phaseTick = 0;
    int32_t phase = 0;
    std::function<void()> doneAction;
};
