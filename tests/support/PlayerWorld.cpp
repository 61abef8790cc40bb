/*
 * Puts a player on the test map and runs the game loop on made-up key events and a made-up clock.
 * press() and release() only queue an event; frames() calls game.frame(), whose scene is a stub
 * that calls back into the fixture's own frame(). SDL's queue and the input manager are shared by
 * the whole process, so both are emptied before and after each test.
 */
#include "PlayerWorld.h"
#include "core/InputManager.h"
#include "flow/SaveFolder.h"

void PlayerWorld::SetUp() {
    ActorWorld::SetUp();
    setSaveFolder(saves.path());
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    InputManager::instance().reset();
    InputManager::instance().bindDefaults();
    // The clock moves only when the loop asks for a delay, so frames take no real waiting.
    game.setClock(std::make_unique<StepClock>());
    game.targetFrameRate = 60;
    driver.step = [this] { frame(); };
    game.setScene(&driver);
    player = place(new Player(), map.cellPoint(4, 4, 0.5f, 0.5f));
    player->health = player->maxHealth = 8;
}

void PlayerWorld::TearDown() {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    InputManager::instance().reset();
    setSaveFolder("");
    ActorWorld::TearDown();
}

namespace {
void pushKey(Uint32 type, SDL_Scancode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    SDL_PushEvent(&e);
}
}  // namespace

void PlayerWorld::press(SDL_Scancode key) { pushKey(SDL_KEYDOWN, key); }
void PlayerWorld::release(SDL_Scancode key) { pushKey(SDL_KEYUP, key); }

void PlayerWorld::frames(int count) {
    for (int i = 0; i < count; ++i) game.frame();
}

// Runs count + 1 frames, so the release has been handled on return.
void PlayerWorld::hold(SDL_Scancode key, int count) {
    press(key);
    frames(count);
    release(key);
    frames(1);
}

// Runs a single frame: the release stays queued until the caller runs the next one.
void PlayerWorld::tap(SDL_Scancode key) {
    press(key);
    frames(1);
    release(key);
}
