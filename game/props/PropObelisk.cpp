/*
 * A switch that ignores touch: power() holds it on with an infinite timer, which the countdown in
 * PropSwitch::update() cannot use up, and it turns while on.
 */
#include "PropObelisk.h"
#include "scene/Collider.h"

void PropObelisk::start() {
    PropSwitch::start();
    // Replaces the sensor collider that PropSwitch::start() has set, so it must come after that
    // call.
    setCollider(Collider::kSolid, vec3(2.0f), vec3(0.0f, 0.6f, 0.0f));
    // Powered on an earlier visit: it stays on.
    if (on) holdTimer = kForever;
}

void PropObelisk::loadModel() {
    setModel("models/obelisk.iqm", "models/obelisk_on.png", "models/obelisk_off.png", "shaders/standard.dsh", nullptr);
}

void PropObelisk::update(float dt) {
    PropSwitch::update(dt);
    if (on) rotation = rotation * glm::angleAxis(30.0f * dt, vec3(0, 1, 0));
}
