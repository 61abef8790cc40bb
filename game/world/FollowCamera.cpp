#include "FollowCamera.h"
#include "TileMap.h"
#include "core/GraphicsContext.h"
#include "flow/OrvathGame.h"
#include "render/Camera.h"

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
constexpr float kOverheadDistance = 30.0f;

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
    // Starts at its resting distance rather than swooping out from the focus.
    offset = wantedOffset();
    update(0.0f, target);
}

vec3 FollowCamera::wantedOffset() const {
    float zoom = map && map->data.zoom > 0.0f ? map->data.zoom : 1.0f;
    float distance = kDistance / zoom;
    return vec3(0.0f, distance + extraHeight, distance);
}

void FollowCamera::update(float dt, vec3 target) {
    if (!camera) return;
    focus = ease(focus, target, kFollowRate, dt);
    focus.y = 0.0f;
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
    vec3 lead(0.0f, 0.0f, kNorthLead);
    vec3 target = map->clampToMap(focus - lead, ortho ? kOrthoMargin : kMarginPerDistance * offset.z) + lead;
    target.y = focus.y;
    look += ((follows ? 1.0f : 0.0f) - look) * damp(kFocusRate, dt);
    focus = glm::mix(focus, target, look);
    offset = ease(offset, wantedOffset(), kOffsetRate, dt);
    eye = focus + offset;
    aim(eye);
}

void FollowCamera::overheadStep() {
    camera->fov = kOverheadFieldOfView;
    aim(focus + kOverheadCorner * kOverheadDistance);
}

void FollowCamera::aim(vec3 from) {
    camera->transform.position = from;
    camera->transform.rotation = glm::quatLookAt(glm::normalize(focus - from), vec3(0.0f, 1.0f, 0.0f));
}
