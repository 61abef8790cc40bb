/*
 * Runs the game one frame at a time. frame first brings in a scene waiting from setScene, then
 * handles events, updates, renders, presents and sleeps for what is left of the frame's time.
 * Window events go to the graphics context and other events to the input manager. Times come from
 * the replaceable clock, so a replay can control the pacing.
 */
#include "Game.h"
#include "InputManager.h"
#include "Scene.h"

namespace {
Game* gameInstance = nullptr;
}

Game::Game(std::string title) : title(std::move(title)), clock(std::make_unique<FrameClock>()) {
    gameInstance = this;
}

Game::~Game() {
    // A newer Game may have taken over the pointer; only its current holder clears it.
    if (gameInstance == this) gameInstance = nullptr;
}

Game* Game::instance() { return gameInstance; }

void Game::setClock(std::unique_ptr<FrameClock> c) { clock = std::move(c); }

int32_t Game::init() {
    int32_t status = graphics.init(title.c_str());
    if (status != 0) return status;
    InputManager& input = InputManager::instance();
    input.reset();
    input.bindDefaults();
    for (uint16_t& t : phaseTimes) t = 0;
    return 0;
}

void Game::quit() { running = false; }

Scene* Game::setScene(Scene* scene) {
    if (!scene || scene == currentScene) return scene;
    // The old scene stops at once, but the new one becomes current only at the start of the next
    // frame, so no scene is swapped in halfway through one.
    if (currentScene) {
        currentScene->state = Scene::kEnded;
        currentScene->stop();
    }
    scene->game = this;
    pendingScene = scene;
    scene->state = Scene::kPending;
    return scene;
}

void Game::setFullscreen(bool on) { graphics.setFullscreen(on); }

bool Game::isFullscreen() const { return graphics.isFullscreen(); }

uint16_t Game::since(uint32_t now) { return uint16_t(clock->ticks() - now); }

bool Game::pollEvents() {
    InputManager& input = InputManager::instance();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            quit();
            return false;
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_RESIZED)
                graphics.setWindowSize(uint32_t(event.window.data1), uint32_t(event.window.data2));
            continue;
        }
        // Input sees the event first, because the Alt+Return test below asks it for the key state.
        input.handleEvent(event);
        if (event.type == SDL_KEYDOWN && input.isKeyDown(SDL_SCANCODE_RETURN) &&
            (input.isKeyDown(SDL_SCANCODE_LALT) || input.isKeyDown(SDL_SCANCODE_RALT)))
            setFullscreen(!isFullscreen());
    }
    return true;
}

bool Game::frame() {
    if (pendingScene) {
        if (currentScene) sceneEnded(currentScene);
        currentScene = pendingScene;
        pendingScene = nullptr;
        currentScene->state = Scene::kActive;
        sceneStarted(currentScene);
        currentScene->start();
    }
    uint32_t now = clock->ticks();
    uint32_t elapsedMs = now - lastFrameStart;

    InputManager& input = InputManager::instance();
    graphics.beginFrame();

    float rate = targetFrameRate > 1 ? float(targetFrameRate) : 1.0f;
    float period = 1.0f / rate;
    int32_t budgetMs = int32_t(period * 1000.0f);
    float dt = float(elapsedMs) / 1000.0f;
    // The step stays within 0.8 to 1.5 periods: at 30 frames a second, about 26.7 to 50 ms. A long
    // stall thus slows the game instead of making it jump.
    if (0.8f * period > dt)
        dt = 0.8f * period;
    else if (dt > 1.5f * period)
        dt = 1.5f * period;
    // Set after the clamp, so a fixed step is used exactly as given.
    if (clock->fixedStep() > 0.0f) dt = clock->fixedStep();

    if (!pollEvents()) return false;
    input.afterEvents();

    frameDelta = dt;
    update(dt);
    if (currentScene) currentScene->update(dt);
    // Phase times count from the start of the frame, not from the previous phase.
    phaseTimes[1] = since(now);

    // Events may have resized the window and the update may have changed the camera, so targets,
    // clear colour and matrices are set again before drawing.
    graphics.beginFrame();
    graphics.updateCameraMatrices();
    phaseTimes[2] = since(now);

    if (currentScene) currentScene->render(*this);
    phaseTimes[3] = since(now);

    graphics.present();
    phaseTimes[4] = since(now);

    int32_t spent = int32_t(clock->ticks() - now);
    if (budgetMs - spent > 0) clock->delay(uint32_t(budgetMs - spent));
    input.endFrame();

    // Storing the frame's start makes the next elapsed time include the sleep.
    lastFrameStart = now;
    phaseTimes[5] = since(now);
    return running;
}
