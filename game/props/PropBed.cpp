/*
 * Starts the bed from one constant look with a solid box.
 */
#include "PropBed.h"

namespace {
const PropLook kLook{1.0f, "models/bed.iqm", "mats/bed.png", 1.0f, Collider::kSolid, vec3(1.5f, 0.75f, 2.0f), vec3(0.0f), 2.9f, Shadow::kRectangle};
}

void PropBed::start() {
    startWith(kLook);
}
