// Where the player wants to go: a scripted walk, walking off the map, or the stick.
#include "Player.h"
#include "core/InputManager.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "render/Camera.h"
#include "world/TileMap.h"

namespace {
// Works out the velocity the player wants, in strict order of claim: standing still, a scripted
// walk, walking off the map, a message or freeze, then the stick. upTo caps a vector's length and
// keeps its direction. onBlocked corrects the position when a wall is too near.
vec3 upTo(vec3 v, float limit) {
    float length = glm::length(v);
    return length > limit ? v * (limit / length) : v;
}
}  // namespace

vec3 Player::wantedVelocity(float) {
    if (health == 0 || hideout || bumpCooldown > 0.0f) {
        moveInput = vec2(0.0f);
        moveVelocity = vec3(0.0f);
        return vec3(0.0f);
    }
    if (hasWalkTarget()) {
        vec3 v = walkTarget - position;
        v.y = 0.0f;
        // Arrival is within about 0.71 units. The factor 50 makes that 35, so a walkSpeed up to 35
        // is kept to the end without slowing.
        if (glm::dot(v, v) >= 0.5f) {
            moveInput = vec2(0.0f);
            return upTo(v * 50.0f, walkSpeed);
        }
        walkTarget = vec3(kNoWalkTarget);
    }
    // Comes before the message test, so a message does not stop the walk off the map.
    if (exitDirection != 0) return upTo(exitVector(exitDirection) * 50.0f, walkSpeed);
    GameUI* hud = GameUI::instance();
    if ((hud && hud->isMessageShowing()) || freezeTimer > 0.0f) {
        moveInput = vec2(0.0f);
        return vec3(0.0f);
    }
    moveInput = InputManager::instance().direction();
    vec3 wanted(0.0f);
    // Squared, so a stick pushed less than about 0.32 is ignored.
    if (glm::dot(moveInput, moveInput) > 0.1f) {
        vec3 right(1.0f, 0.0f, 0.0f);
        if (OrvathGame::isGameMode(2)) {
            right = Camera::active()->right();
            right.y = 0.0f;
            // A camera axis that points straight up or down leaves nothing once flattened, so x
            // stands in.
            right = glm::dot(right, right) > 0.0f ? glm::normalize(right) : vec3(1.0f, 0.0f, 0.0f);
        }
        // With right along +x this gives +z, so positive stick y walks toward +z.
        vec3 forward = glm::cross(right, vec3(0.0f, 1.0f, 0.0f));
        // The cap keeps a diagonal of length 1.41 from being faster than a straight walk.
        wanted = upTo(right * moveInput.x + forward * moveInput.y, 1.0f) * walkSpeed;
    }
    if (actionLock > 0.0f) wanted *= controlFactor;
    return wanted;
}

// Probes half a radius ahead and ignores a rise the player can step over. With radius 0.4 and a
// unit direction, a wall pushes the player back by 0.2.
void Player::onBlocked(vec3 d) {
    if (OrvathGame::isGameMode(1) || inWater || !grounded || !map) return;
    vec3 probe = position + d * radius * 0.5f;
    if (map->heightAt(probe) <= position.y + stepHeight) return;
    // Held back from the wall by as much as the probe reached into it.
    position.x -= probe.x - position.x;
    position.z -= probe.z - position.z;
    moving = false;
}
