#pragma once
#include "render/Transform.h"
#include "scene/Entity.h"

// The model matrix of an entity's transform.
inline mat4 entityMatrix(const Entity& e) { return Transform{e.position, e.scale, e.rotation}.matrix(); }

// Where an entity looks: its rotation applied to the forward axis (0, 0, -1).
inline vec3 forwardOf(const Entity& e) { return e.rotation * vec3(0, 0, -1); }

// The rotation that looks along `direction` with y up; `fallback` when the direction
// is zero or straight up or down, where a look-at has no answer.
quat lookAlong(vec3 direction, quat fallback);
