/*
 * Places the camera anew on each update from a target point. The ground focus eases after the
 * target; then either the overhead step looks from a fixed corner, or the normal step picks a
 * framing, holds the focus inside the map and eases the offset. Both finish in aim. The values of
 * focus, offset and look carry over between updates, so init must run first to set them along with
 * the camera and the map.
 */
#include "FollowCamera.h"
#include "TileMap.h"
#include "core/GraphicsContext.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "render/Camera.h"
#include "sequences/CurrentSequence.h"

namespace {
constexpr float kFollowRate = 0.06f;
constexpr float kFocusRate = 0.5f;
constexpr float kOffsetRate = 0.3f;
constexpr float kDistance = 20.0f;
// The view is kept inside the map around a point a little north of the focus.
constexpr float kNorthLead = 1.5f;
constexpr float kOrthoMargin = 10.0f;
constexpr float kMarginPerDistance = 0.45f;
const vec3 kOverheadCorner(-1.0f, 1.0f, 1.0f);
// kOverheadCorner isn't of unit length, so the camera ends up 30 * sqrt(3), about 52 units, from
// the focus.
constexpr float kOverheadDistance = 30.0f;

// Closing in on a message or a conversation.
constexpr float kMessageDistance = 15.0f;
constexpr float kDialogueDistance = 13.0f;
constexpr float kConversationFocusRate = 0.8f;
constexpr float kMessageOffsetRate = 0.6f;
constexpr float kDialogueOffsetRate = 0.5f;
constexpr float kDialogueHeightFactor = 0.75f;

vec3 ease(vec3 from, vec3 to, float rate, float dt) { return from + (to - from) * damp(rate, dt); }
}  // namespace

void FollowCamera::init(Camera& cam, TileMap& tileMap, vec3 target) {
    camera = &cam;
    map = &tileMap;
    camera->clearColour = vec3(0.0f);
    Camera::setActive(camera);
    camera->fov = kFieldOfView;
    focus = target;
    focus.y = 0.0f;
    look = 0.0f;
    overhead = OrvathGame::isGameMode(2);
    GraphicsContext* graphics = GraphicsContext::instance();
    if (overhead && graphics) graphics->setModeIndex(kOverheadMode);
    conversationMode = kNoConversation;
    conversationActor.reset();
    follows = true;
    // Starts at its resting distance rather than swooping out from the focus.
    offset = wantedOffset(restingDistance(), 1.0f);
    // A step of zero time aims the camera at once, so its transform is set before the first timed
    // update.
    update(0.0f, target);
}

float FollowCamera::restingDistance() const {
    // Zoom 2 halves the distance to 10; without a map, or with a zoom of zero or less, the
    // distance stays 20.
    float zoom = map && map->data.zoom > 0.0f ? map->data.zoom : 1.0f;
    return kDistance / zoom;
}

vec3 FollowCamera::wantedOffset(float distance, float heightFactor) const {
    // Equal height and distance look down at 45 degrees when extraHeight is 0. The dialogue factor
    // gives 9.75 up for 13 back, about 37 degrees.
    return vec3(0.0f, distance * heightFactor + extraHeight, distance);
}

// The mode is chosen once, when a message appears, and holds until no message shows. A dialogue
// without a live subject is framed as a plain message.
FollowCamera::Framing FollowCamera::frameConversation() {
    const GameUI* hud = GameUI::instance();
    if (!hud || !hud->isMessageShowing()) {
        conversationMode = kNoConversation;
    } else if (conversationMode == kNoConversation) {
        conversationActor = hud->isDialogue ? sequenceSubject() : nullptr;
        conversationMode = conversationActor.live() ? kDialogue : kMessage;
    }
    follows = conversationMode == kNoConversation;
    if (conversationMode == kDialogue) {
        // Overrides the eased focus on each step; once the speaker is gone the dialogue framing
        // stays and the focus is left as update set it.
        if (Entity* speaker = conversationActor.live()) focus = vec3(speaker->position.x, 0.0f, speaker->position.z);
        return {kDialogueDistance, kConversationFocusRate, kDialogueOffsetRate, kDialogueHeightFactor};
    }
    if (conversationMode == kMessage) return {kMessageDistance, kConversationFocusRate, kMessageOffsetRate, 1.0f};
    return {restingDistance(), kFocusRate, kOffsetRate, 1.0f};
}

void FollowCamera::update(float dt, vec3 target) {
    if (!camera) return;
    focus = ease(focus, target, kFollowRate, dt);
    focus.y = 0.0f;
    // The camera gets the eased point, before normalStep clamps it to the map or moves it to a
    // speaker.
    camera->focus = focus;
    camera->hasFocus = 1;
    if (overhead)
        overheadStep();
    else
        normalStep(dt);
}

void FollowCamera::normalStep(float dt) {
    GraphicsContext* graphics = GraphicsContext::instance();
    bool ortho = graphics && graphics->isOrthoMode();
    Framing framing = ortho ? Framing{restingDistance(), kFocusRate, kOffsetRate, 1.0f} : frameConversation();
    vec3 lead(0.0f, 0.0f, kNorthLead);
    // The point 1.5 north of the focus is what gets clamped, and the lead is added back
    // afterwards. In perspective the margin follows the current distance: 0.45 * 20 = 9 at rest,
    // 5.85 at 13.
    vec3 target = map->clampToMap(focus - lead, ortho ? kOrthoMargin : kMarginPerDistance * offset.z) + lead;
    target.y = focus.y;
    // A blend weight that heads for 1 while following and for 0 during a conversation. The pull
    // into the map thus fades out, and a speaker near the edge can be centred.
    look += ((follows ? 1.0f : 0.0f) - look) * damp(framing.focusRate, dt);
    focus = glm::mix(focus, target, look);
    offset = ease(offset, wantedOffset(framing.distance, framing.heightFactor), framing.offsetRate, dt);
    eye = focus + offset;
    aim(eye);
}

void FollowCamera::overheadStep() {
    camera->fov = kOverheadFieldOfView;
    aim(focus + kOverheadCorner * kOverheadDistance);
}

void FollowCamera::aim(vec3 from) {
    camera->transform.position = from;
    // Needs a point that is neither the focus itself nor straight above it, else the look-at has
    // no answer.
    camera->transform.rotation = glm::quatLookAt(glm::normalize(focus - from), vec3(0.0f, 1.0f, 0.0f));
}
