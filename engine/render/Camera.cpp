/*
 * Keeps one active camera for the process and builds view matrices shaken by a random offset. The
 * first camera constructed makes itself active, and update renews the offset that viewMatrix then
 * applies.
 */
#include "Camera.h"
#include "Random.h"
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

namespace {
Camera* activeCamera = nullptr;
bool activeAsked = false;
// The camera made when nobody had set one; owned here so that it is freed at exit even
// after another camera has taken its place.
std::unique_ptr<Camera> fallbackCamera;
}  // namespace

Camera::Camera() {
    if (!activeCamera) activeCamera = this;
}

Camera::~Camera() {
    if (activeCamera == this) activeCamera = nullptr;
}

Camera* Camera::active() {
    if (!activeAsked) {
        activeAsked = true;
        // The constructor stores the new camera in activeCamera, which is null here.
        if (!activeCamera) fallbackCamera = std::make_unique<Camera>();
    }
    return activeCamera;
}

void Camera::setActive(Camera* camera) { activeCamera = camera; }

void Camera::shakeActive(float amount) {
    if (Camera* camera = active()) camera->shake(amount);
}

void Camera::shake(float amount) { shakeAmount = maxf(shakeAmount, amount); }

void Camera::holdShake(float time, float strength) {
    // A shorter hold is ignored even when it is stronger.
    if (time > shakeHoldTime) {
        shakeHoldTime = time;
        shakeHoldStrength = strength;
    }
}

void Camera::update(float dt) {
    float a = shakeAmount;
    if (shakeHoldTime > 0.0f) {
        shakeHoldTime -= dt;
        a = maxf(a, 0.02f * shakeHoldStrength);
    }
    if (!(a > 0.001f)) return;
    float x = globalRandom().symmetric(a);
    float y = globalRandom().symmetric(a);
    shakeOffset = vec3(x, y, 0.0f);
    shakeAmount *= 1.0f - damp(0.1f, dt);
}

mat4 Camera::viewMatrix() const {
    mat4 m = glm::mat4_cast(glm::inverse(transform.rotation));
    m = glm::translate(m, -transform.position);
    // glm::translate multiplies on the right, so the offset is added to world points before the
    // rotation and shakes along world x and y.
    return glm::translate(m, shakeOffset);
}
