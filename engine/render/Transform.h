/*
 * Holds a placement as separate position, scale and rotation, from which the matrix is computed on
 * request.
 */
#pragma once
#include "MathTypes.h"

struct Transform {
    vec3 position{0.0f};
    vec3 scale{1.0f};
    quat rotation{vec3(0.0f)};

    mat4 matrix() const;
    vec3 right() const;
    vec3 up() const;
    vec3 forward() const;
    void setUniformScale(float s);
    void setFromMatrix(const mat4& m);
};
