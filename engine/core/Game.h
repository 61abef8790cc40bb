#pragma once
#include "FrameClock.h"
#include "GraphicsContext.h"
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class Scene;

// Owns the window and runs one paced frame at a time.
class Game {
public:
    explicit Game(std::string title);
    virtual ~Game();
    virtual int32_t init();
    virtual void update(float) {}
    virtual void quit();
    virtual Scene* setScene(Scene* scene);
    virtual void sceneStarted(Scene*) {}
    virtual void sceneEnded(Scene*) {}
    virtual void setFullscreen(bool on);
    virtual bool isFullscreen() const;

    bool frame();
    static Game* instance();
    void setClock(std::unique_ptr<FrameClock> clock);

    std::string title;
    // Read by the music callback on the audio thread.
    std::atomic<bool> running{true};
    GraphicsContext graphics;
    Scene* currentScene = nullptr;
    Scene* pendingScene = nullptr;
    uint32_t lastFrameStart = 0;
    uint8_t targetFrameRate = 30;
    uint16_t phaseTimes[6] = {};
    float frameDelta = 16.7f;

private:
    uint16_t since(uint32_t now);
    bool pollEvents();

    std::unique_ptr<FrameClock> clock;
};
