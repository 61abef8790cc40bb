/*
 * Checks how the input manager turns SDL events into keys, actions, a direction and one active
 * controller. Most tests hand events straight to handleEvent and call endFrame themselves to pass
 * from one frame to the next. The controller tests attach virtual pads instead and let SDL produce
 * the events, which deliverEvents then passes on. All of them work on the one shared manager, so
 * the fixture puts its state back before each test.
 */
#include "core/InputManager.h"
#include "support/TempFiles.h"
#include <gtest/gtest.h>

namespace {
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.reset();
        input.controller = InputManager::ControllerState{};
    }
    void key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        // The macro sets bit 30 on the scancode, so the key code given here can't equal a plain
        // scancode. Space is given its own code.
        e.key.keysym.sym = code == SDL_SCANCODE_SPACE ? SDLK_SPACE : SDL_SCANCODE_TO_KEYCODE(code);
        input.handleEvent(e);
    }
    // For controller button events SDL puts the instance id in `which`, not the device index.
    void button(Uint32 type, int32_t which, SDL_GameControllerButton b) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.which = which;
        e.cbutton.button = uint8_t(b);
        input.handleEvent(e);
    }
    InputManager& input = InputManager::instance();
};
}  // namespace

TEST_F(InputTest, KeyLifecycleAcrossFrames) {
    key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    EXPECT_TRUE(input.isActionPressed(1));
    EXPECT_TRUE(input.isKeyPressed(SDL_SCANCODE_SPACE));
    EXPECT_TRUE(input.isKeyDown(SDL_SCANCODE_SPACE));
    // The end of the frame turns a press into a hold: isActionPressed goes false while
    // isActionHeld stays true.
    input.endFrame();
    EXPECT_FALSE(input.isActionPressed(1));
    EXPECT_TRUE(input.isActionHeld(1));
    key(SDL_KEYUP, SDL_SCANCODE_SPACE);
    EXPECT_FALSE(input.isActionHeld(1));
    input.endFrame();
    // Scancode 0 is no key, so a sum of 0 means both slots are empty. The release ended the action
    // at once, and after endFrame the key is gone from these slots.
    EXPECT_EQ(input.keySlots[0].scancode + input.keySlots[1].scancode, 0);
}

// The release clears the action at once instead of waiting for the end of the frame, so a tap that
// fits between two frames reads as nothing.
TEST_F(InputTest, PressAndReleaseInOneFrameIsNeverSeen) {
    key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    key(SDL_KEYUP, SDL_SCANCODE_SPACE);
    EXPECT_FALSE(input.isActionHeld(1));
    EXPECT_FALSE(input.anyActionPressed());
}

TEST_F(InputTest, NinthKeyDisplacesATrackedOne) {
    const SDL_Scancode keys[] = {SDL_SCANCODE_A, SDL_SCANCODE_B, SDL_SCANCODE_C, SDL_SCANCODE_D, SDL_SCANCODE_E,
                                 SDL_SCANCODE_F, SDL_SCANCODE_G, SDL_SCANCODE_H, SDL_SCANCODE_I};
    for (SDL_Scancode k : keys) key(SDL_KEYDOWN, k);
    int down = 0;
    for (SDL_Scancode k : keys) down += input.isKeyDown(uint16_t(k));
    // Eight keys are tracked at a time. The ninth takes the slot of one of the others, and the
    // test leaves open which one, asking only that the newest is down.
    EXPECT_EQ(down, 8);
    EXPECT_TRUE(input.isKeyDown(SDL_SCANCODE_I));
}

// Both keys drive action 3. It was already held when Return came down, so it doesn't count as
// newly pressed, yet confirmPressed answers true: it doesn't depend on the action being new.
TEST_F(InputTest, ReturnWhileReturnTwoIsHeldIsHeldNotPressed) {
    key(SDL_KEYDOWN, SDL_SCANCODE_RETURN2);
    input.endFrame();
    key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    EXPECT_TRUE(input.isActionHeld(3));
    EXPECT_FALSE(input.isActionPressed(3));
    EXPECT_TRUE(input.confirmPressed());
}

TEST_F(InputTest, ControllerButtonsOnlyFromTheStoredController) {
    input.controller.instanceId = 7;
    // The id differs from the stored 7, so the event is ignored.
    button(SDL_CONTROLLERBUTTONDOWN, 8, SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(input.isActionHeld(1));
    button(SDL_CONTROLLERBUTTONDOWN, 7, SDL_CONTROLLER_BUTTON_A);
    button(SDL_CONTROLLERBUTTONDOWN, 7, SDL_CONTROLLER_BUTTON_X);
    EXPECT_TRUE(input.isActionPressed(1));
    // Buttons share an action: releasing one releases it.
    button(SDL_CONTROLLERBUTTONUP, 7, SDL_CONTROLLER_BUTTON_X);
    EXPECT_FALSE(input.isActionHeld(1));
    button(SDL_CONTROLLERBUTTONDOWN, 7, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(input.backPressed());
    EXPECT_TRUE(input.menuPressed());
}

struct DirectionCase {
    vec2 stick;
    SDL_Scancode heldKey;
    vec2 expected;
};

TEST_F(InputTest, DirectionMixesStickAndKeys) {
    // Each axis is settled by itself: a stick near rest gives way to a held key, and a stick at
    // 0.5 keeps its value against Left. A result longer than 1 is then scaled to length 1, so (1,
    // 1) becomes 0.7071 on both axes. Down is positive y, as S shows.
    const DirectionCase cases[] = {
        {{0.05f, 0.05f}, SDL_SCANCODE_UNKNOWN, {0.05f, 0.05f}},
        // (-1, 0.05) is slightly longer than 1 and so is scaled back onto the unit circle.
        {{0.05f, 0.05f}, SDL_SCANCODE_LEFT, glm::normalize(vec2(-1.0f, 0.05f))},
        {{1.0f, 1.0f}, SDL_SCANCODE_UNKNOWN, {0.70710677f, 0.70710677f}},
        {{0.0f, 0.0f}, SDL_SCANCODE_S, {0.0f, 1.0f}},
        {{0.5f, 0.0f}, SDL_SCANCODE_LEFT, {0.5f, 0.0f}},
    };
    for (const DirectionCase& c : cases) {
        input.reset();
        input.controller.stickX = c.stick.x;
        input.controller.stickY = c.stick.y;
        if (c.heldKey != SDL_SCANCODE_UNKNOWN) key(SDL_KEYDOWN, c.heldKey);
        vec2 d = input.direction();
        EXPECT_NEAR(d.x, c.expected.x, 1e-5);
        EXPECT_NEAR(d.y, c.expected.y, 1e-5);
    }
}

TEST_F(InputTest, DpadWinsOnlyWhereTheStickRests) {
    input.controller.instanceId = 1;
    button(SDL_CONTROLLERBUTTONDOWN, 1, SDL_CONTROLLER_BUTTON_DPAD_UP);
    input.controller.stickX = 0.5f;
    vec2 d = input.direction();
    // The stick gives x = 0.5 and the D-pad fills the resting y with -1. That vector has length
    // 1.118, so it is scaled to about (0.447, -0.894).
    EXPECT_NEAR(d.x, 0.5f / std::sqrt(1.25f), 1e-5);
    EXPECT_NEAR(d.y, -1.0f / std::sqrt(1.25f), 1e-5);
}

// A length of 0.29 snaps to zero. (0.9, 0.3) lies 18.4° off the x axis, less than half of a 45°
// sector, so it turns onto the axis and keeps its length of 0.949. (-0.5, 0.45) lies 42° off and
// goes to the diagonal.
TEST(InputSnap, EightWaySnapForFlatModes) {
    EXPECT_EQ(InputManager::snapEightWay(vec2(0.29f, 0.0f)), vec2(0.0f));
    vec2 d(0.9f, 0.3f);
    vec2 s = InputManager::snapEightWay(d);
    EXPECT_NEAR(s.x, glm::length(d), 1e-5);
    EXPECT_NEAR(s.y, 0.0f, 1e-5);
    vec2 diag = InputManager::snapEightWay(vec2(-0.5f, 0.45f));
    EXPECT_NEAR(diag.x, -diag.y, 1e-5);
}

namespace {
// Feeds what SDL has queued to the manager, as the frame does.
void deliverEvents(InputManager& input) {
    // Polling also makes SDL look at its devices, so pads attached, detached or pressed since the
    // last call become events here.
    SDL_Event e;
    while (SDL_PollEvent(&e)) input.handleEvent(e);
}

// Device indexes move down as pads go; instance ids stay.
void unplug(SDL_JoystickID id) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
}
}  // namespace

// One controller at a time: a second one plugged in is left closed and the first works;
// unplugging the first hands over to the second. Virtual pads through SDL's own events.
TEST_F(InputTest, ASecondControllerWaitsUntilTheFirstIsUnplugged) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    int first = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    int second = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(first, 0) << SDL_GetError();
    ASSERT_GE(second, 0) << SDL_GetError();
    // Ids are read while the indexes still hold; the rest of the test names the pads by id.
    SDL_JoystickID firstId = SDL_JoystickGetDeviceInstanceID(first);
    SDL_JoystickID secondId = SDL_JoystickGetDeviceInstanceID(second);
    deliverEvents(input);
    EXPECT_EQ(input.controller.instanceId, firstId);
    // SDL finds a controller by instance id only while it is open, so null for the second pad
    // shows that it was left closed.
    EXPECT_NE(SDL_GameControllerFromInstanceID(firstId), nullptr);
    EXPECT_EQ(SDL_GameControllerFromInstanceID(secondId), nullptr);

    unplug(firstId);
    deliverEvents(input);
    EXPECT_EQ(SDL_GameControllerFromInstanceID(firstId), nullptr);
    ASSERT_EQ(input.controller.instanceId, secondId);
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(secondId);
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED), 0) << SDL_GetError();
    deliverEvents(input);
    EXPECT_TRUE(input.isActionPressed(1));

    unplug(secondId);
    deliverEvents(input);
    EXPECT_EQ(input.controller.instanceId, -1);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A pad SDL knows no mapping for is no controller until a mapping file names it; read
// after the pad was plugged in, the file makes it the controller (SDL announces nothing).
TEST_F(InputTest, MappingsReadLaterTakeUpAPadAlreadyPluggedIn) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // A product of its own each run: SDL keeps the mappings it has read until it quits.
    static Uint16 product = 0x4f00;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // With this type SDL makes up no mapping for the virtual pad, unlike the game controller pads
    // of the test before.
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 4;
    desc.vendor_id = 0x1209;
    desc.product_id = ++product;
    desc.name = "Unmapped pad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    deliverEvents(input);
    EXPECT_EQ(input.controller.instanceId, -1);

    // Mapping lines name a pad without the checksum of its name, as SDL's database does.
    SDL_JoystickGUID pattern = SDL_JoystickGetDeviceGUID(index);
    // Bytes 2 and 3 of the GUID hold that checksum.
    pattern.data[2] = pattern.data[3] = 0;
    char guid[33];
    SDL_JoystickGetGUIDString(pattern, guid, sizeof guid);
    std::string file = tempPath("gamecontrollerdb.txt");
    ASSERT_TRUE(writeTextFile(file, std::string(guid) + ",Unmapped pad,a:b0,b:b1,x:b2,y:b3,platform:Linux,\n"));
    input.addControllerMappings(file.c_str());
    // No events are delivered in between: addControllerMappings itself must find and open the pad.
    EXPECT_EQ(input.controller.instanceId, id);
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(pad, nullptr);
    // This is raw joystick button 0, which reaches action 1 only through the a:b0 of the mapping.
    ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, 0, SDL_PRESSED), 0) << SDL_GetError();
    deliverEvents(input);
    EXPECT_TRUE(input.isActionPressed(1));

    unplug(id);
    deliverEvents(input);
    EXPECT_EQ(input.controller.instanceId, -1);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
