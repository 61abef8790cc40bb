#pragma once
#include "render/MathTypes.h"

// One quad of a particle effect, placed relative to the effect.
struct Particle {
    vec3 position{0.0f};
    vec3 velocity{0.0f};
    float angle = 0.0f;
    float size = 1.0f;
    float spin = 0.0f;
};
