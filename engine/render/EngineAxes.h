#pragma once
#include "MathTypes.h"

// Model files have z up; the engine has y up. These turn file values into engine ones.
inline vec3 engineAxesPosition(const vec3& p, float unitScale) {
    return vec3(p.x, p.z, -p.y) * unitScale;
}
inline vec3 engineAxesNormal(const vec3& n) { return vec3(n.x, n.z, -n.y); }
inline quat engineAxesRotation(const quat& q) { return quat(q.w, q.x, q.z, -q.y); }
