#include "OrvathGame.h"
#include "core/Log.h"
#include "core/Scene.h"

OrvathGame::OrvathGame() : Game("Orvath of Velmire") {}

OrvathGame& OrvathGame::instance() {
    static OrvathGame game;
    return game;
}

int32_t OrvathGame::init() {
    trace("------\nINIT\n------\n");
    int32_t status = Game::init();
    if (status != 0) return status;
    targetFrameRate = 60;
    return 0;
}

void OrvathGame::sceneEnded(Scene* scene) { delete scene; }

void OrvathGame::startup() {
    trace("------\nSTARTUP\n------\n");
    // The start-up screens are not built yet: an empty scene keeps the window alive.
    setScene(new Scene());
}
