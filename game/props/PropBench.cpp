/*
 * Starts the bench from one constant look, its collider raised by 0.25.
 */
#include "PropBench.h"

namespace {
const PropLook kLook{1.0f, "models/bench.iqm", "mats/wooddarkb.png", 1.0f, Collider::kSolid, vec3(2.0f), vec3(0.0f, 0.25f, 0.0f), 0.0f, Shadow::kCircle};
}

void PropBench::start() {
    startWith(kLook);
}
