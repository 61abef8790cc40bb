/*
 * Turns SDL key and controller events into per-frame states that the program queries by key, by
 * action or as a direction. Events mark a slot or button as pressed or released; endFrame then
 * ages these marks, so each lasts for one frame. A frame therefore feeds its events to
 * handleEvent, calls afterEvents, runs the queries and finishes with endFrame. Keys live in a
 * small pool of slots, while one controller at a time fills an array indexed by action.
 */
#include "InputManager.h"
#include "GraphicsContext.h"
#include "Log.h"
#include <algorithm>
#include <iterator>
#include <cmath>

namespace {
// These values index directionKeys, so the rows in bindDefaults must keep the same order.
enum Direction { kToLeft = 0, kToRight = 1, kToUp = 2, kToDown = 3 };

// Several buttons can share an action. Buttons without one fall to action 0, which has no default
// key but still counts in anyActionPressed.
int actionOfButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 1;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_Y:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 2;
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_GUIDE: return 3;
    case SDL_CONTROLLER_BUTTON_BACK:
    case SDL_CONTROLLER_BUTTON_TOUCHPAD: return 4;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 6;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 7;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 8;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 9;
    default: return 0;
    }
}

// Relies on the order of the states: pressed and everything above it means down.
bool held(int32_t state) { return state >= InputManager::kPressed; }
}  // namespace

// Built on the first call, which is also when the controller subsystem starts.
InputManager& InputManager::instance() {
    static InputManager manager;
    return manager;
}

InputManager::InputManager() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        logMessage("SDL game controller initialization failed.  Error: %s\n", SDL_GetError());
    else
        addControllerMappings(kMappingFile);
    reset();
    bindDefaults();
}

// Forgets what is down but keeps the bindings and the open controller. A key still held counts as
// newly pressed if its key repeat arrives afterwards.
void InputManager::reset() {
    for (KeySlot& slot : keySlots) slot = KeySlot{};
    controller.stickX = controller.stickY = 0.0f;
    std::fill(std::begin(controller.buttons), std::end(controller.buttons), kUp);
}

// A key of 0 means none, since keyState always reports it as up. Actions out of range are ignored.
void InputManager::bindAction(int action, uint16_t key1, uint16_t key2) {
    if (action < 0 || action >= kActions) return;
    actionKeys[action][0] = key1;
    actionKeys[action][1] = key2;
}

void InputManager::bindDefaults() {
    // Clears every action first, so earlier custom bindings don't survive.
    for (int a = 0; a < kActions; ++a) bindAction(a, 0, 0);
    bindAction(1, SDL_SCANCODE_SPACE, 0);
    bindAction(2, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT);
    bindAction(3, SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN2);
    bindAction(4, SDL_SCANCODE_ESCAPE, 0);
    const uint16_t keys[4][2] = {{SDL_SCANCODE_LEFT, SDL_SCANCODE_A},
                                 {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D},
                                 {SDL_SCANCODE_UP, SDL_SCANCODE_W},
                                 {SDL_SCANCODE_DOWN, SDL_SCANCODE_S}};
    std::copy(&keys[0][0], &keys[0][0] + 8, &directionKeys[0][0]);
}

void InputManager::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Scancode 0 is SDL's unknown key, and the queries use it for "no key", so it must not
        // take a slot.
        if (event.key.keysym.scancode > 0) handleKey(event.key);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: handleControllerButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.which != controller.instanceId) break;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) controller.stickX = event.caxis.value / 32767.0f;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) controller.stickY = event.caxis.value / 32767.0f;
        break;
    case SDL_CONTROLLERDEVICEADDED: handleDeviceAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: handleDeviceRemoved(event.cdevice.which); break;
    default: break;
    }
}

// Reuses the slot that already has this key, or else searches onward from the cursor for one whose
// key is not down.
void InputManager::handleKey(const SDL_KeyboardEvent& key) {
    uint16_t scancode = uint16_t(key.keysym.scancode);
    KeySlot* slot = nullptr;
    for (KeySlot& s : keySlots)
        if (s.scancode == scancode) {
            slot = &s;
            break;
        }
    if (!slot) {
        // When every slot is busy the cursor comes back where it started and that key is displaced.
        for (int step = 0; step < kKeySlots; ++step) {
            slotCursor = uint8_t((slotCursor + 1) % kKeySlots);
            if (keySlots[slotCursor].state <= kReleased) break;
        }
        slot = &keySlots[slotCursor];
    }
    if (key.type == SDL_KEYDOWN) {
        slot->scancode = scancode;
        // Key repeat sends more key-down events; leaving a slot that is already down alone keeps
        // them from looking like new presses.
        if (slot->state < kPressed) slot->state = kPressed;
    } else if (slot->scancode == scancode) {
        slot->state = kReleased;
    }
}

void InputManager::handleControllerButton(const SDL_ControllerButtonEvent& button) {
    // Ignores any pad but the one opened here.
    if (button.which != controller.instanceId) return;
    int32_t& state = controller.buttons[actionOfButton(button.button)];
    if (button.type == SDL_CONTROLLERBUTTONDOWN) {
        if (state < kPressed) state = kPressed;
    } else {
        state = kReleased;
    }
}

// SDL passes a device index when a pad is added but an instance id when one is removed. The index
// can shift as pads come and go, so the instance id is what gets stored.
void InputManager::handleDeviceAdded(int32_t deviceIndex) {
    // One controller at a time: a second one is not opened, so nothing is left open unowned.
    if (controller.instanceId != -1 || !SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        logMessage("Could not open gamecontroller %i: %s\n", deviceIndex, SDL_GetError());
        return;
    }
    openController = pad;
    controller.instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    trace("Connected controller %d\n", controller.instanceId);
}

void InputManager::handleDeviceRemoved(int32_t instanceId) {
    if (instanceId != controller.instanceId) return;
    if (openController) SDL_GameControllerClose(openController);
    openController = nullptr;
    // Clears sticks and buttons along with the id, so nothing stays held after the pad is gone.
    controller = ControllerState{};
    trace("Disconnected controller %d\n", instanceId);
    // A pad still plugged in takes over, so unplugging one of two leaves the other working.
    takeUpController(instanceId);
}

// Tries the pads in turn until one opens, leaving out the given instance id. Passing -1 leaves out
// none, as real ids are not negative.
void InputManager::takeUpController(int32_t except) {
    for (int index = 0; index < SDL_NumJoysticks() && controller.instanceId == -1; ++index)
        if (SDL_JoystickGetDeviceInstanceID(index) != except) handleDeviceAdded(index);
}

void InputManager::addControllerMappings(const char* path) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file) return;
    // The 1 has SDL close the stream, on failure too.
    int added = SDL_GameControllerAddMappingsFromRW(file, 1);
    if (added < 0) {
        logMessage("Couldn't read the controller mappings in %s: %s\n", path, SDL_GetError());
        return;
    }
    logMessage("Controller mappings read from %s: %d\n", path, added);
    // SDL announces no pad that a mapping makes known after it was plugged in.
    takeUpController(-1);
}

void InputManager::afterEvents() {
    // The axis range is lopsided: -32768 / 32767 is slightly below -1, so full left or up needs
    // trimming.
    controller.stickX = clamp(controller.stickX, -1.0f, 1.0f);
    controller.stickY = clamp(controller.stickY, -1.0f, 1.0f);
}

// Must come after the frame's queries. A key going down in frame 1 reads as pressed there and as
// held from frame 2; once released, it reads so until this call, which then frees its slot.
void InputManager::endFrame() {
    for (KeySlot& slot : keySlots) {
        if (slot.state == kReleased)
            slot = KeySlot{};
        else if (slot.state == kPressed)
            slot.state = kHeld;
    }
    for (int32_t& state : controller.buttons) {
        if (state == kReleased)
            state = kUp;
        else if (state == kPressed)
            state = kHeld;
    }
}

// By the key's place only: on other layouts a key's code can equal another key's place
// (AZERTY's ')' has the code of Escape's place).
bool InputManager::anySlotIs(uint16_t scancode, bool pressedOnly) const {
    for (const KeySlot& s : keySlots) {
        bool match = pressedOnly ? s.state == kPressed : held(s.state);
        if (match && s.scancode == scancode) return true;
    }
    return false;
}

bool InputManager::isKeyDown(uint16_t scancode) const { return anySlotIs(scancode, false); }
bool InputManager::isKeyPressed(uint16_t scancode) const { return anySlotIs(scancode, true); }

// Gives the exact state, including released, unlike the yes or no of anySlotIs.
int32_t InputManager::keyState(uint16_t scancode) const {
    if (scancode == 0) return kUp;
    for (const KeySlot& s : keySlots)
        if (s.scancode == scancode) return s.state;
    return kUp;
}

// The larger state wins, so the action stays down as long as either key is. The index is not
// checked here; the callers have done that.
int32_t InputManager::actionKeyState(int action) const {
    return std::max(keyState(actionKeys[action][0]), keyState(actionKeys[action][1]));
}

bool InputManager::isActionHeld(int action) const {
    if (action < 0 || action >= kActions) return false;
    return held(controller.buttons[action]) || held(actionKeyState(action));
}

bool InputManager::isActionPressed(int action) const {
    if (action < 0 || action >= kActions) return false;
    return controller.buttons[action] == kPressed || actionKeyState(action) == kPressed;
}

bool InputManager::anyActionPressed() const {
    for (int a = 0; a < kActions; ++a)
        if (isActionPressed(a)) return true;
    return false;
}

// Return is asked for by itself too, so it confirms even when the actions are bound to other keys.
bool InputManager::confirmPressed() const {
    return isActionPressed(3) || isActionPressed(1) || isKeyPressed(SDL_SCANCODE_RETURN);
}

bool InputManager::backPressed() const {
    return isActionPressed(4) || isActionPressed(2) || isKeyPressed(SDL_SCANCODE_ESCAPE);
}

// Shares action 3 with confirmPressed and action 4 with backPressed, so one press can answer both
// questions in the same frame.
bool InputManager::menuPressed() const {
    return isActionPressed(3) || isActionPressed(4) || isKeyPressed(SDL_SCANCODE_ESCAPE);
}

bool InputManager::directionHeld(int direction) const {
    return held(keyState(directionKeys[direction][0])) || held(keyState(directionKeys[direction][1]));
}

// Combines the sources by rank: stick, then direction pad for an axis near zero, then keys if the
// result is still small. Up is negative y, as on SDL's sticks. The result is never longer than 1.
vec2 InputManager::direction() const {
    float x = controller.stickX, y = controller.stickY;
    if (std::fabs(y) < 0.1f) {
        if (held(controller.buttons[6]))
            y = -1;
        else if (held(controller.buttons[7]))
            y = 1;
    }
    if (std::fabs(x) < 0.1f) {
        if (held(controller.buttons[8]))
            x = -1;
        else if (held(controller.buttons[9]))
            x = 1;
    }
    // This compares the squared length, so the keys take over below a tilt of about 0.32. A stick
    // at (0.2, 0.2) gives 0.08 and yields to them.
    if (x * x + y * y < 0.1f) {
        if (directionHeld(kToLeft))
            x = -1;
        else if (directionHeld(kToRight))
            x = 1;
        if (directionHeld(kToUp))
            y = -1;
        else if (directionHeld(kToDown))
            y = 1;
    }
    float lengthSq = x * x + y * y;
    // Left alone, a diagonal from keys would be faster than a straight move: (1, 1) has length
    // 1.41 and becomes about (0.71, 0.71).
    if (lengthSq > 1.0f) {
        float l = std::sqrt(lengthSq);
        x /= l;
        y /= l;
    }
    GraphicsContext* graphics = GraphicsContext::instance();
    if (graphics && graphics->isOrthoMode()) return snapEightWay(vec2(x, y));
    return vec2(x, y);
}

vec2 InputManager::snapEightWay(vec2 d) {
    float l = glm::length(d);
    if (l < 0.3f) return vec2(0.0f);
    const float step = 0.7853982f;
    float angle = std::round(std::atan2(d.y, d.x) / step) * step;
    return vec2(std::cos(angle) * l, std::sin(angle) * l);
}
