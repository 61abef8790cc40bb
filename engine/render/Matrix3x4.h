#pragma once
#include "MathTypes.h"

// An affine transform as three rows (rotation and scale in xyz, translation in w): the
// joint and frame matrices of skeletal animation. The missing fourth row is (0, 0, 0, 1).
struct Matrix3x4 {
    vec4 a{1, 0, 0, 0};
    vec4 b{0, 1, 0, 0};
    vec4 c{0, 0, 1, 0};

    Matrix3x4() = default;
    Matrix3x4(const vec4& rowA, const vec4& rowB, const vec4& rowC) : a(rowA), b(rowB), c(rowC) {}
    // translate × rotate × scale; `rotation` must be normalised.
    Matrix3x4(const quat& rotation, const vec3& translation, const vec3& scale);

    Matrix3x4 operator*(const Matrix3x4& o) const;
    Matrix3x4 operator*(float k) const { return {a * k, b * k, c * k}; }
    Matrix3x4 operator+(const Matrix3x4& o) const { return {a + o.a, b + o.b, c + o.c}; }
    Matrix3x4& operator+=(const Matrix3x4& o);

    // General affine inverse; assumes the 3×3 part is not singular.
    Matrix3x4 inverse() const;
    vec3 transformPoint(const vec3& p) const;
    // Applies the cofactor matrix of the 3×3 part: the normal transform that stays right
    // under non-uniform scale and blending, without a division by the determinant.
    vec3 transformNormal(const vec3& n) const;
    // The rotation of the 3×3 part with its scale taken out.
    quat rotation() const;
    vec3 translation() const { return {a.w, b.w, c.w}; }
};

// (1 − t) × from + t × to, element by element.
Matrix3x4 lerp(const Matrix3x4& from, const Matrix3x4& to, float t);
