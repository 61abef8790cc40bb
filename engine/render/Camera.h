#pragma once
#include "Transform.h"

class Camera {
public:
    Camera();
    virtual ~Camera();
    virtual void update(float dt);

    // The first call creates a default camera when none exists; later calls never do.
    static Camera* active();
    static void setActive(Camera* camera);
    // Shakes the active camera, when there is one.
    static void shakeActive(float amount);

    void shake(float amount);
    void holdShake(float time, float strength);
    mat4 viewMatrix() const;
    vec3 right() const { return transform.right(); }
    vec3 forward() const { return transform.forward(); }

    float shakeAmount = 0.0f;
    float shakeHoldTime = 0.0f;
    float shakeHoldStrength = 1.0f;
    vec3 shakeOffset{0.0f};
    vec3 focus{0.0f};
    uint8_t hasFocus = 0;
    float fov = 45.0f;
    vec3 clearColour{0.0f};
    Transform transform;
};
