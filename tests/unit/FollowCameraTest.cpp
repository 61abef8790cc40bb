// The follow camera closes in while a message shows, on the speaker of a conversation.
#include "flow/GameUI.h"
#include "core/Scene.h"
#include "render/Camera.h"
#include "scene/Entity.h"
#include "sequences/CurrentSequence.h"
#include "sequences/Sequence.h"
#include "world/FollowCamera.h"
#include "world/TileMap.h"
#include <gtest/gtest.h>

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// A sequence about one character, waiting for the player.
class TalkingSequence : public Sequence {
public:
    explicit TalkingSequence(Entity* speaker) : speaker(speaker) {}
    // Nothing ends this wait, so the sequence stays current until it is stopped.
    void start() override { state = kWaitingForInterface; }
    Entity* subject() const override { return speaker; }
    Entity* speaker;
};

class FollowCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        map.data.width = map.data.height = 40;
        map.data.tiles.assign(40 * 40, MapTile{MapTile::kFlat, 1, 1});
        rig.init(camera, map, player);
    }
    void TearDown() override {
        // The sequence and the active camera are global to the program, and the camera is a member
        // of this fixture, so both are cleared before it goes.
        stopSequence();
        Camera::setActive(nullptr);
    }
    void run(float seconds) {
        // The player stands still and time advances in steps of a sixtieth of a second, so what
        // moves is the camera settling.
        for (float t = 0.0f; t < seconds; t += kFrame) rig.update(kFrame, player);
    }

    TileMap map;
    Camera camera;
    FollowCamera rig;
    // The rig is never given this object, but it reacts to the messages shown here.
    GameUI hud;
    vec3 player{40.0f, 0.0f, 40.0f};
};

TEST_F(FollowCameraTest, DialogueFramesTheSpeakerAndEndsWithTheMessage) {
    run(1.0f);
    // Measured after a second of settling, to compare with the distance once the talk is over.
    const float resting = rig.offset.z;
    EXPECT_NEAR(resting, 20.0f, 0.01f);
    Scene scene;
    Entity speaker;
    speaker.position = vec3(44.0f, 0.0f, 36.0f);
    scene.add(&speaker);
    startSequence(new TalkingSequence(&speaker));
    hud.showDialogue("Brenna", "Morning.", 3.0f, GameUI::kStyleSay);
    // Two of the message's three seconds, so it is still up. By then the focus has gone from the
    // player to the speaker, and the camera has closed from 20 to 13 units back and 13 * 0.75 =
    // 9.75 up.
    run(2.0f);
    EXPECT_EQ(rig.conversationMode, FollowCamera::kDialogue);
    EXPECT_FALSE(rig.follows);
    EXPECT_NEAR(rig.focus.x, 44.0f, 0.01f);
    EXPECT_NEAR(rig.focus.z, 36.0f, 0.01f);
    EXPECT_NEAR(rig.offset.z, 13.0f, 0.1f);
    EXPECT_NEAR(rig.offset.y, 13.0f * 0.75f, 0.1f);
    // Just the message is cleared; the sequence is still waiting. That alone has to send the
    // camera back to the player.
    hud.reset();
    run(3.0f);
    EXPECT_EQ(rig.conversationMode, FollowCamera::kNoConversation);
    EXPECT_TRUE(rig.follows);
    EXPECT_NEAR(rig.offset.z, resting, 0.1f);
    // The scene keeps a plain pointer and outlives the speaker, which was declared after it.
    scene.remove(&speaker);
}

TEST_F(FollowCameraTest, APlainMessageStopsFollowingAndClosesInWhereItIs) {
    run(1.0f);
    // No sequence runs, so there is no speaker to turn to. The camera closes in less than for a
    // dialogue, to 15 units both back and up.
    hud.showMessage("The ember fields lie north.", 3.0f, GameUI::kStyleSay);
    run(1.5f);
    EXPECT_EQ(rig.conversationMode, FollowCamera::kMessage);
    EXPECT_FALSE(rig.follows);
    EXPECT_NEAR(rig.offset.z, 15.0f, 0.1f);
    EXPECT_NEAR(rig.offset.y, 15.0f, 0.1f);
}
}  // namespace
