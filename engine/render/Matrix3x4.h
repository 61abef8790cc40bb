#pragma once
#include "MathTypes.h"

// An affine transform as three rows (rotation and scale in xyz, translation in w): the
// joint and frame matrices of skeletal animation. The missing fourth row is (0, 0, 0, 1).
// The operations posing runs for every joint are defined here, so that they inline.
struct Matrix3x4 {
    vec4 a{1, 0, 0, 0};
    vec4 b{0, 1, 0, 0};
    vec4 c{0, 0, 1, 0};

    Matrix3x4() = default;
    Matrix3x4(const vec4& rowA, const vec4& rowB, const vec4& rowC) : a(rowA), b(rowB), c(rowC) {}
    // translate × rotate × scale; `rotation` must be normalised.
    Matrix3x4(const quat& rotation, const vec3& translation, const vec3& scale);

    Matrix3x4 operator*(const Matrix3x4& o) const {
        return {row(a, o), row(b, o), row(c, o)};
    }
    Matrix3x4 operator*(float k) const { return {a * k, b * k, c * k}; }
    Matrix3x4 operator+(const Matrix3x4& o) const { return {a + o.a, b + o.b, c + o.c}; }

    // General affine inverse; assumes the 3×3 part is not singular.
    Matrix3x4 inverse() const;
    vec3 transformPoint(const vec3& p) const {
        return {a.x * p.x + a.y * p.y + a.z * p.z + a.w, b.x * p.x + b.y * p.y + b.z * p.z + b.w,
                c.x * p.x + c.y * p.y + c.z * p.z + c.w};
    }
    // The rotation of the 3×3 part with its scale taken out.
    quat rotation() const;
    vec3 translation() const { return {a.w, b.w, c.w}; }

private:
    static vec4 row(const vec4& r, const Matrix3x4& o) {
        return {r.x * o.a.x + r.y * o.b.x + r.z * o.c.x, r.x * o.a.y + r.y * o.b.y + r.z * o.c.y,
                r.x * o.a.z + r.y * o.b.z + r.z * o.c.z, r.x * o.a.w + r.y * o.b.w + r.z * o.c.w + r.w};
    }
};

// (1 − t) × from + t × to, element by element.
inline Matrix3x4 lerp(const Matrix3x4& from, const Matrix3x4& to, float t) { return from * (1.0f - t) + to * t; }
