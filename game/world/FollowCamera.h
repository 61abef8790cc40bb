#pragma once
#include "render/MathTypes.h"
#include "scene/EntityRef.h"
#include <cstdint>

class Camera;
class TileMap;

// The game's camera rig: eases after the point it follows, keeps the view inside the
// map and looks down on it from behind, or from a corner overhead in the alternative
// game mode.
class FollowCamera {
public:
    static constexpr float kFieldOfView = 30.0f;
    static constexpr float kOverheadFieldOfView = 15.0f;
    static constexpr uint16_t kOverheadMode = 5;

    void init(Camera& camera, TileMap& map, vec3 target);
    void update(float dt, vec3 target);

    Camera* camera = nullptr;
    TileMap* map = nullptr;
    vec3 focus{0.0f};
    vec3 eye{0.0f};
    vec3 offset{0.0f};
    bool follows = true;
    // While a message shows the camera closes in: on the speaker for dialogue (2), where
    // it is for other messages (1); 0 otherwise.
    enum ConversationMode : int32_t { kNoConversation = 0, kMessage = 1, kDialogue = 2 };
    EntityRef<> conversationActor;
    int32_t conversationMode = kNoConversation;
    bool overhead = false;
    float look = 0.0f;
    float extraHeight = 0.0f;

private:
    struct Framing {
        float distance, focusRate, offsetRate, heightFactor;
    };
    // Follows the HUD's message and the sequence's speaker; the framing for the mode.
    Framing frameConversation();
    void normalStep(float dt);
    void overheadStep();
    vec3 wantedOffset(float distance, float heightFactor) const;
    float restingDistance() const;
    void aim(vec3 from);
};
