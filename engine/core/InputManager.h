#pragma once
#include "render/MathTypes.h"
#include <SDL.h>
#include <cstdint>

// Keyboard and one game controller, polled as ten numbered actions.
class InputManager {
public:
    enum KeyState : int32_t { kUp = 0, kReleased = 1, kPressed = 2, kHeld = 3 };
    static constexpr int kKeySlots = 8;
    static constexpr int kActions = 10;
    // The name of SDL's controller mapping file, read from the working folder when present.
    static constexpr const char* kMappingFile = "gamecontrollerdb.txt";

    struct KeySlot {
        uint16_t scancode = 0;
        int32_t state = kUp;
    };
    struct ControllerState {
        // -1 means no controller is open; events from other instance ids are ignored.
        int32_t instanceId = -1;
        float stickX = 0.0f, stickY = 0.0f;
        // Indexed by action number, not by SDL button.
        int32_t buttons[kActions] = {};
    };

    static InputManager& instance();

    void handleEvent(const SDL_Event& event);
    void afterEvents();
    void endFrame();
    void reset();
    void bindDefaults();
    void bindAction(int action, uint16_t key1, uint16_t key2);
    // Adds the mappings of an SDL controller mapping file (a missing file adds none) and
    // takes up a pad already plugged in that they make known.
    void addControllerMappings(const char* path);

    // Keys are named by their place on the keyboard (SDL scancodes), whatever the layout.
    bool isKeyDown(uint16_t scancode) const;
    bool isKeyPressed(uint16_t scancode) const;
    bool isActionHeld(int action) const;
    bool isActionPressed(int action) const;
    bool anyActionPressed() const;
    bool confirmPressed() const;
    bool backPressed() const;
    bool menuPressed() const;
    vec2 direction() const;

    // The flat overhead looks move in eight directions only.
    static vec2 snapEightWay(vec2 d);

    KeySlot keySlots[kKeySlots];
    // Last slot handed out; the search for a free one starts just after it.
    uint8_t slotCursor = 0;
    ControllerState controller;
    // Rows are left, right, up, down, with two scancodes each.
    uint16_t directionKeys[4][2] = {};
    uint16_t actionKeys[kActions][2] = {};

private:
    InputManager();
    void handleKey(const SDL_KeyboardEvent& key);
    void handleControllerButton(const SDL_ControllerButtonEvent& button);
    void handleDeviceAdded(int32_t deviceIndex);
    void handleDeviceRemoved(int32_t instanceId);
    // Opens the first controller plugged in, other than `except`, while none is stored.
    void takeUpController(int32_t except);
    int32_t keyState(uint16_t scancode) const;
    int32_t actionKeyState(int action) const;
    bool anySlotIs(uint16_t scancode, bool pressedOnly) const;
    bool directionHeld(int direction) const;

    // Owned here: opened in handleDeviceAdded and closed in handleDeviceRemoved.
    SDL_GameController* openController = nullptr;
};
