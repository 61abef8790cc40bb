#include "AIWarningGlow.h"
#include "actors/Actor.h"
#include <algorithm>

namespace {
// Yellow, far from the red of a hit, and bright enough to saturate on dark and pale skins.
const vec3 kGlowColour(2.4f, 2.0f, 0.5f);
}  // namespace

void showWarningGlow(Actor& actor, float strength) {
    float w = std::clamp(strength, 0.0f, 1.0f);
    vec3& tint = actor.model.renderer.tint;
    tint = tint * (1.0f - w) + kGlowColour * w;
}
