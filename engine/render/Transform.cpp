/*
 * Composes a matrix from position, rotation and scale, and splits one back into them.
 */
#include "Transform.h"
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

// Read from right to left: scale first, then turn, then move.
mat4 Transform::matrix() const {
    return glm::translate(mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(mat4(1.0f), scale);
}

vec3 Transform::right() const { return rotation * vec3(1, 0, 0); }
vec3 Transform::up() const { return rotation * vec3(0, 1, 0); }
vec3 Transform::forward() const { return rotation * vec3(0, 0, -1); }

void Transform::setUniformScale(float s) { scale = vec3(s); }

// Skew and perspective are dropped, so a sheared matrix does not survive the round trip.
void Transform::setFromMatrix(const mat4& m) {
    vec3 skew;
    vec4 perspective;
    glm::decompose(m, scale, rotation, position, skew, perspective);
}
