#pragma once
#include "Matrix3x4.h"

// A joint matrix in the form the per-vertex skinning wants: four columns of four lanes
// (x, y, z and a spare; the last column is the translation), so that every step of the
// work on one vertex is a handful of vector operations. Written with the GCC and Clang
// vector extensions: the compiler uses the machine's vector instructions, or plain code
// where it has none.
struct SkinningMatrix {
    using Lanes = float __attribute__((vector_size(16)));

    Lanes x, y, z, t;

    static SkinningMatrix fromRows(const Matrix3x4& m) {
        return {Lanes{m.a.x, m.b.x, m.c.x, 0}, Lanes{m.a.y, m.b.y, m.c.y, 0}, Lanes{m.a.z, m.b.z, m.c.z, 0},
                Lanes{m.a.w, m.b.w, m.c.w, 0}};
    }

    SkinningMatrix operator*(float k) const { return {x * k, y * k, z * k, t * k}; }
    SkinningMatrix& operator+=(const SkinningMatrix& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        t += o.t;
        return *this;
    }

    Lanes transformPoint(const vec3& p) const { return x * p.x + y * p.y + z * p.z + t; }
    Lanes transformVector(const vec3& v) const { return x * v.x + y * v.y + z * v.z; }
    // The cofactor matrix of the 3×3 part, as Matrix3x4::cofactor: its columns are the
    // cross products of pairs of columns.
    SkinningMatrix cofactor() const { return {cross(y, z), cross(z, x), cross(x, y), Lanes{}}; }
    // cofactor().transformVector(n), sharing the lane rotations of the three products.
    Lanes transformNormal(const vec3& n) const {
        Lanes xr = rotate(x), yr = rotate(y), zr = rotate(z);
        return rotate((y * zr - yr * z) * n.x + (z * xr - zr * x) * n.y + (x * yr - xr * y) * n.z);
    }

    static vec3 toVec3(Lanes v) { return {v[0], v[1], v[2]}; }

private:
    // (x, y, z) → (y, z, x); then u × v = rotate(u × rotate(v) − rotate(u) × v), lane by lane.
    static Lanes rotate(Lanes v) { return __builtin_shufflevector(v, v, 1, 2, 0, 3); }
    static Lanes cross(Lanes u, Lanes v) { return rotate(u * rotate(v) - rotate(u) * v); }
};
