/*
 * Sets up a solid shelf with a rectangular shadow from one constant look.
 */
#include "PropShelf.h"

namespace {
const PropLook kLook{1.1f, "models/shelf.iqm", "mats/shelf.png", 1.0f, Collider::kSolid, vec3(0.0f), vec3(0.0f), 2.0f, Shadow::kRectangle};
}

void PropShelf::start() {
    startWith(kLook);
}
