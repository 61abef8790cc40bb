#pragma once
#include "MathTypes.h"
#include "Matrix3x4.h"

// Model files have z up; the engine has y up. These turn file values into engine ones.
inline vec3 engineAxesPosition(const vec3& p, float unitScale) {
    return vec3(p.x, p.z, -p.y) * unitScale;
}
inline vec3 engineAxesNormal(const vec3& n) { return vec3(n.x, n.z, -n.y); }
inline quat engineAxesRotation(const quat& q) { return quat(q.w, q.x, q.z, -q.y); }
// The same transform acting on engine positions and normals: it takes
// engineAxesPosition(p) to engineAxesPosition(m × p), and its cofactor takes
// engineAxesNormal(n) to engineAxesNormal(cofactor(m) × n), the scale cancelling.
inline Matrix3x4 engineAxesMatrix(const Matrix3x4& m, float unitScale) {
    return {vec4(m.a.x, m.a.z, -m.a.y, m.a.w * unitScale), vec4(m.c.x, m.c.z, -m.c.y, m.c.w * unitScale),
            vec4(-m.b.x, -m.b.z, m.b.y, -m.b.w * unitScale)};
}
