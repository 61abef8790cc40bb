/*
 * Sets up a solid table from one constant look, then lowers its height to 0.7 of its scale.
 */
#include "PropTable.h"

namespace {
const PropLook kLook{1.1f, "models/table.iqm", "mats/wooddarkb.png", 1.0f, Collider::kSolid, vec3(1.2f, 1.0f, 1.5f), vec3(0.0f, 0.25f, 0.0f), 3.0f, Shadow::kRectangle};
}

void PropTable::start() {
    startWith(kLook);
    scale.y *= 0.7f;
}
