/*
 * Starts a movable crate from its look, then sets its weight and how far and fast a push slides
 * it.
 */
#include "PropCrate.h"

namespace {
const PropLook kLook{0.9f, "models/crate.iqm", "mats/crate.png", 1.1f, Collider::kMovable,
                     vec3(1.5f, 1.1f, 1.5f), vec3(0.0f, 0.55f, 0.0f), 1.3f, Shadow::kCircle};
}

void PropCrate::start() {
    startPushable(kLook);
    collider->weight = 3.0f;
    slideSpeed = 12.0f;
    waterFloor = -0.5f;
    cellsPerPush = 1;
}
