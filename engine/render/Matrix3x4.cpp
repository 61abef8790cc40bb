/*
 * Builds affine matrices, inverts them and recovers their rotation.
 */
#include "Matrix3x4.h"

Matrix3x4::Matrix3x4(const quat& q, const vec3& t, const vec3& s) {
    float x = q.x, y = q.y, z = q.z, w = q.w;
    vec3 r0(1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y));
    vec3 r1(2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x));
    vec3 r2(2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y));
    // Multiplying each row by `s` scales the columns, so scale acts before rotation.
    a = vec4(r0 * s, t.x);
    b = vec4(r1 * s, t.y);
    c = vec4(r2 * s, t.z);
}

Matrix3x4 Matrix3x4::inverse() const {
    vec3 r0(a), r1(b), r2(c);
    // The columns of the inverse of a matrix with rows r0, r1, r2 are the cross products
    // of pairs of rows over the determinant.
    vec3 c0 = glm::cross(r1, r2), c1 = glm::cross(r2, r0), c2 = glm::cross(r0, r1);
    float det = glm::dot(r0, c0);
    // A zero determinant yields an all-zero matrix instead of a division by zero.
    float k = det != 0.0f ? 1.0f / det : 0.0f;
    vec3 i0 = vec3(c0.x, c1.x, c2.x) * k, i1 = vec3(c0.y, c1.y, c2.y) * k, i2 = vec3(c0.z, c1.z, c2.z) * k;
    vec3 t = translation();
    // Scale 2 with translation 6 along x inverts to scale 0.5 and translation -3.
    return {vec4(i0, -glm::dot(i0, t)), vec4(i1, -glm::dot(i1, t)), vec4(i2, -glm::dot(i2, t))};
}

quat Matrix3x4::rotation() const {
    glm::mat3 m;
    for (int col = 0; col < 3; ++col) {
        vec3 axis(a[col], b[col], c[col]);
        float len = glm::length(axis);
        // Written negated so that a NaN length also returns the identity rotation.
        if (!(len > 0.0f)) return quat(1, 0, 0, 0);
        m[col] = axis / len;
    }
    return glm::normalize(glm::quat_cast(m));
}
