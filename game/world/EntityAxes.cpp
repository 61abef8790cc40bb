/*
 * Builds a look-at rotation from a direction of any length, screening out degenerate input first.
 */
#include "EntityAxes.h"

quat lookAlong(vec3 direction, quat fallback) {
    float length = glm::length(direction);
    // Written as a negation so that a NaN length takes the fallback too.
    if (!(length > 1e-6f)) return fallback;
    vec3 d = direction / length;
    if (glm::length(glm::cross(d, vec3(0, 1, 0))) < 1e-4f) return fallback;
    return glm::quatLookAt(d, vec3(0, 1, 0));
}
