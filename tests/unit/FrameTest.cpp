/*
 * Drives Game::frame one call at a time against a clock moved by hand and events pushed into SDL's
 * queue. The fixture gives the clock to the game but keeps a raw pointer to it, so a test can set
 * the time before a frame and read the sleeps after it. Scenes that count calls or record key
 * queries show what the frame did with them. They live on the test's stack while the game lives in
 * the fixture, so currentScene is cleared before a scene goes out of scope.
 */
#include "core/Game.h"
#include "core/InputManager.h"
#include "core/Scene.h"
#include <gtest/gtest.h>

namespace {
// A clock the test moves by hand; sleeping only advances it.
struct ManualClock : FrameClock {
    uint32_t now = 0;
    std::vector<uint32_t> sleeps;
    uint32_t ticks() override { return now; }
    // Moving the clock here lets time pass for a frame that sleeps, as a real sleep would.
    void delay(uint32_t ms) override {
        sleeps.push_back(ms);
        now += ms;
    }
};

struct CountingScene : Scene {
    int starts = 0, updates = 0, renders = 0;
    uint32_t workMs = 0;
    ManualClock* clock = nullptr;
    void start() override { ++starts; }
    void update(float dt) override {
        ++updates;
        // Plays the part of slow work: the frame sees workMs go by during update and has that much
        // less left to sleep.
        if (clock) clock->now += workMs;
        Scene::update(dt);
    }
    void render(Game& g) override {
        ++renders;
        Scene::render(g);
    }
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event queue has to exist before events can be flushed or pushed; the flush drops
        // what an earlier test left.
        SDL_Init(SDL_INIT_EVENTS);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        auto c = std::make_unique<ManualClock>();
        // Taken before the move, since c is empty afterwards.
        clock = c.get();
        game.setClock(std::move(c));
        game.targetFrameRate = 60;
        InputManager::instance().reset();
    }
    void TearDown() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }
    Game game{"test"};
    ManualClock* clock = nullptr;
};

void pushKey(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_PushEvent(&e);
}
}  // namespace

struct StepCase {
    uint8_t rate;
    uint32_t gapMs;
    uint32_t workMs;
    float dt;
    std::vector<uint32_t> sleeps;
};

TEST_F(FrameTest, TimeStepIsClampedAndTheRestOfTheBudgetIsSlept) {
    // The step is held between 0.8 and 1.5 times 1 / rate, and the sleep is 1000 / rate in whole
    // milliseconds less the work. At 60 the budget is 16 ms: 5 ms of work leaves 11, while 20 ms
    // leaves no sleep at all. A gap of 17 ms lies inside the range and passes as 0.017 s. Rate 0
    // gives the same numbers as rate 1.
    const StepCase cases[] = {
        {60, 5, 5, 0.8f / 60, {11}},
        {60, 100, 20, 1.5f / 60, {}},
        {60, 17, 0, 0.017f, {16}},
        {0, 1000, 0, 1.0f, {1000}},
        {1, 1000, 0, 1.0f, {1000}},
    };
    for (const StepCase& c : cases) {
        CountingScene scene;
        scene.clock = clock;
        scene.workMs = c.workMs;
        game.setScene(&scene);
        game.targetFrameRate = c.rate;
        game.lastFrameStart = 10000;
        clock->now = 10000 + c.gapMs;
        // One clock serves all the cases, so the sleeps of the case before must go.
        clock->sleeps.clear();
        EXPECT_TRUE(game.frame());
        EXPECT_FLOAT_EQ(game.frameDelta, c.dt) << int(c.rate) << " " << c.gapMs;
        EXPECT_EQ(clock->sleeps, c.sleeps) << int(c.rate) << " " << c.gapMs;
        EXPECT_EQ(game.phaseTimes[0], 0);
        EXPECT_EQ(game.phaseTimes[1], c.workMs);
        game.currentScene = nullptr;
    }
}

TEST_F(FrameTest, QuitInTheMiddleOfABatchSkipsTheRestOfTheFrame) {
    CountingScene scene;
    game.setScene(&scene);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
    EXPECT_FALSE(game.frame());
    EXPECT_FALSE(game.running);
    // A pending scene is still started in a frame that ends by quitting; update and render are
    // left out.
    EXPECT_EQ(scene.starts, 1);
    EXPECT_EQ(scene.updates, 0);
    EXPECT_EQ(scene.renders, 0);
    game.currentScene = nullptr;
}

TEST_F(FrameTest, OnlyTheLastSceneSetInAFrameStarts) {
    CountingScene first, second, third;
    game.setScene(&first);
    game.frame();
    // Setting the scene that is already current returns it and leaves it active.
    EXPECT_EQ(game.setScene(&first), &first);
    EXPECT_EQ(first.state, Scene::kActive);
    game.setScene(&second);
    game.setScene(&third);
    EXPECT_EQ(first.state, Scene::kEnded);
    game.frame();
    EXPECT_EQ(game.currentScene, &third);
    // It was replaced before a frame could start it, so it stays pending while third runs.
    EXPECT_EQ(second.state, Scene::kPending);
    EXPECT_EQ(second.starts, 0);
    EXPECT_EQ(third.starts, 1);
    EXPECT_EQ(first.updates, 1);
    game.currentScene = nullptr;
}

TEST_F(FrameTest, AltReturnTogglesFullscreenOnlyWithBothKeys) {
    CountingScene scene;
    game.setScene(&scene);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    game.frame();
    EXPECT_FALSE(game.isFullscreen());
    // Return comes up so that the next one is a new press; Alt then stays down from this frame
    // into the next.
    pushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT);
    game.frame();
    EXPECT_FALSE(game.isFullscreen());
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    game.frame();
    EXPECT_TRUE(game.isFullscreen());
    game.currentScene = nullptr;
}

namespace {
// What the menus and the game scene ask of the keys during one frame.
struct KeyQueryScene : Scene {
    bool confirm = false, back = false, menu = false;
    void update(float dt) override {
        const InputManager& input = InputManager::instance();
        confirm = input.confirmPressed();
        back = input.backPressed();
        menu = input.menuPressed();
        Scene::update(dt);
    }
};

void pushLayoutKey(Uint32 type, SDL_Scancode place, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = place;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
}

struct LayoutCase {
    const char* what;
    SDL_Scancode place;
    SDL_Keycode code;
    bool confirm, back, menu;
};
}  // namespace

// Keys count by their place: on AZERTY ')' (code 41) and '(' (code 40) sit where other
// keys are, and their codes equal the places of Escape and Return.
TEST_F(FrameTest, KeysOfOtherLayoutsCountByTheirPlace) {
    const LayoutCase cases[] = {
        {"AZERTY )", SDL_SCANCODE_MINUS, SDLK_RIGHTPAREN, false, false, false},
        {"AZERTY (", SDL_SCANCODE_5, SDLK_LEFTPAREN, false, false, false},
        {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, false, true, true},
        {"Return", SDL_SCANCODE_RETURN, SDLK_RETURN, true, false, true},
    };
    for (const LayoutCase& c : cases) {
        KeyQueryScene scene;
        game.setScene(&scene);
        pushLayoutKey(SDL_KEYDOWN, c.place, c.code);
        game.frame();
        EXPECT_EQ(scene.confirm, c.confirm) << c.what;
        EXPECT_EQ(scene.back, c.back) << c.what;
        EXPECT_EQ(scene.menu, c.menu) << c.what;
        // The manager is shared by all the cases, so the key is released and a frame run before
        // the next case. That frame overwrites the scene's answers, which is why they are checked
        // before it.
        pushLayoutKey(SDL_KEYUP, c.place, c.code);
        game.frame();
        game.currentScene = nullptr;
    }
}

// The Danish and Norwegian 'æ' has the code of Right Alt's place.
TEST_F(FrameTest, AeWithReturnIsNotAltReturn) {
    CountingScene scene;
    game.setScene(&scene);
    pushLayoutKey(SDL_KEYDOWN, SDL_SCANCODE_APOSTROPHE, 0xE6);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    game.frame();
    EXPECT_FALSE(game.isFullscreen());
    // Return goes up so that the next one is a fresh press, this time with Right Alt itself down.
    pushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
    game.frame();
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RALT);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    game.frame();
    EXPECT_TRUE(game.isFullscreen());
    game.currentScene = nullptr;
}
