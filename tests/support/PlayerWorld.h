#pragma once
// The player on a small test map, played through the real frame: key events pushed into
// SDL's queue reach the input manager by the frame's own event path, and each frame
// ticks the world and its collision pass.
#include "ActorWorld.h"
#include "TmxBuilder.h"
#include "core/Game.h"
#include "player/Player.h"
#include <SDL.h>
#include <functional>

class PlayerWorld : public ActorWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // Key down or up, as the keyboard sends it.
    static void press(SDL_Scancode key);
    static void release(SDL_Scancode key);
    // Frames of the game's loop.
    void frames(int count);
    // Holds a key for that many frames, then lets go.
    void hold(SDL_Scancode key, int count);
    // Taps a key: down for one frame, up the next.
    void tap(SDL_Scancode key);

    Player* player = nullptr;

private:
    struct StepClock : FrameClock {
        uint32_t now = 0;
        uint32_t ticks() override { return now; }
        void delay(uint32_t ms) override { now += ms; }
        float fixedStep() const override { return kDt; }
    };
    struct StepScene : Scene {
        std::function<void()> step;
        void update(float) override { step(); }
    };

    // Saves the player makes (spawn areas, the esky) go here.
    TempDataFolder saves;
    Game game{"player test"};
    StepScene driver;
};
