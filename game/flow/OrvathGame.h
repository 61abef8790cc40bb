#pragma once
#include "core/Game.h"
#include <memory>

class Scene;

class OrvathGame : public Game {
public:
    static OrvathGame& instance();
    int32_t init() override;
    void sceneEnded(Scene* scene) override;
    void startup();

private:
    OrvathGame();
};
