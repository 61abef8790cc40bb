/*
 * Poses a skinned mesh on the CPU with plain, unshared steps, as a yardstick for results and
 * speed. animate() blends two neighbouring frames for each joint through blendedFrame() and
 * frameIndex(), chains the result onto the parent's matrix in output_, and then skin() applies
 * those matrices to the vertices. output_, positions_ and normals_ are members, so their storage
 * is reused from call to call. The IqmData is held by reference and must outlive the object.
 */
#include "support/ReferenceSkinning.h"
#include "render/EngineAxes.h"
#include <algorithm>
#include <cmath>

namespace {

// The matrix operations as the engine first had them: calls the compiler cannot inline,
// which the measurements of the old path must keep.
[[gnu::noinline]] Matrix3x4 product(const Matrix3x4& m, const Matrix3x4& o) {
    // The missing fourth row counts as 0 0 0 1, which is why r.w is added to the translation
    // alone.
    auto row = [&o](const vec4& r) {
        return vec4(r.x * o.a.x + r.y * o.b.x + r.z * o.c.x, r.x * o.a.y + r.y * o.b.y + r.z * o.c.y,
                    r.x * o.a.z + r.y * o.b.z + r.z * o.c.z, r.x * o.a.w + r.y * o.b.w + r.z * o.c.w + r.w);
    };
    return {row(m.a), row(m.b), row(m.c)};
}

[[gnu::noinline]] void addTo(Matrix3x4& m, const Matrix3x4& o) {
    m.a += o.a;
    m.b += o.b;
    m.c += o.c;
}

[[gnu::noinline]] Matrix3x4 blend(const Matrix3x4& from, const Matrix3x4& to, float t) {
    return from * (1.0f - t) + to * t;
}

[[gnu::noinline]] vec3 transformPoint(const Matrix3x4& m, const vec3& p) {
    return {glm::dot(vec3(m.a), p) + m.a.w, glm::dot(vec3(m.b), p) + m.b.w, glm::dot(vec3(m.c), p) + m.c.w};
}

[[gnu::noinline]] vec3 transformNormal(const Matrix3x4& m, const vec3& n) {
    // The cross products of the rows form the cofactor matrix, which keeps normals perpendicular
    // to the surface under uneven scaling. The result is not normalised here.
    vec3 r0(m.a), r1(m.b), r2(m.c);
    return {glm::dot(glm::cross(r1, r2), n), glm::dot(glm::cross(r2, r0), n), glm::dot(glm::cross(r0, r1), n)};
}

}  // namespace

uint32_t ReferenceSkinning::frameIndex(double frame, uint32_t first, uint32_t count) const {
    // Floor wraps negative frames too: with 10 frames, -1 becomes 9 and 10 becomes 0.
    double wrapped = frame - count * std::floor(frame / count);
    uint32_t index = first + std::min(uint32_t(std::max(wrapped, 0.0)), count - 1);
    // Keeps an animation whose range runs past the data on the last stored frame. The subtraction
    // needs at least one frame, which animate() checks first.
    return std::min<uint32_t>(index, data_.frameCount() - 1u);
}

Matrix3x4 ReferenceSkinning::blendedFrame(float x, const AnimationInfo* animation, uint32_t joint) const {
    uint32_t first = animation ? animation->firstFrame : 0;
    // At least 1, since frameIndex() divides by it.
    uint32_t count = std::max<uint32_t>(animation ? animation->frameCount : data_.frameCount(), 1u);
    double a = std::floor(double(x)), b = a + 1;
    float t = float(x - a);
    // A one-shot animation holds its last frame: with 10 frames, any x from 9 up uses frame 9
    // twice. A looping one at 9.5 blends frame 9 halfway into frame 0.
    if (animation && !animation->loop && x >= float(count - 1)) {
        a = b = count - 1;
        t = 0.0f;
    }
    const Matrix3x4& from = data_.frameMatrix(frameIndex(a, first, count), joint);
    const Matrix3x4& to = data_.frameMatrix(frameIndex(b, first, count), joint);
    return blend(from, to, t);
}

void ReferenceSkinning::animate(Mesh& mesh, float time, const AnimationInfo* animation, const AnimationInfo* previous,
                                float weight, float unitScale, std::vector<JointPose>& joints) {
    // Without frames the mesh and the joints are left as they were.
    if (data_.frameCount() == 0) return;
    float x = time * 30.0f;
    if (!std::isfinite(x)) x = 0.0f;
    bool blended = previous && weight > 0.0f;
    output_.resize(data_.jointCount());
    for (uint32_t j = 0; j < data_.jointCount(); ++j) {
        Matrix3x4 m = blendedFrame(x, animation, j);
        // The weight is the share of the previous animation: 0.25 leaves three quarters to the
        // current one. Both are sampled at the same time.
        if (blended) m = blend(m, blendedFrame(x, previous, j), weight);
        int32_t parent = data_.jointParent(j);
        // Reads the parent's finished matrix, so parents must come before their children in the
        // joint order.
        output_[j] = parent >= 0 ? product(output_[parent], m) : m;
        // A shorter joint array is allowed: the remaining joints are still posed, because the
        // vertices need them.
        if (j < joints.size()) {
            joints[j].transform.position =
                engineAxesPosition(transformPoint(output_[j], data_.bindJointPosition(j)), unitScale);
            joints[j].transform.rotation = engineAxesRotation(output_[j].rotation());
        }
    }
    skin(unitScale);
    mesh.setPositions(positions_);
    mesh.setNormals(normals_);
}

void ReferenceSkinning::skin(float unitScale) {
    size_t n = data_.vertexCount();
    positions_.resize(n);
    normals_.resize(n);
    const auto& indexes = data_.blendIndexes();
    const auto& weights = data_.blendWeights();
    for (size_t v = 0; v < n; ++v) {
        vec3 p = data_.positions()[v], normal = data_.normals()[v];
        // A model without weights keeps its stored vertices and is only turned to engine axes.
        if (!weights.empty()) {
            const glm::u8vec4& index = indexes[v];
            const glm::u8vec4& w = weights[v];
            Matrix3x4 d = output_[index[0]] * (w[0] / 255.0f);
            // Stops at the first zero weight, so used weights must be packed to the front: 128,
            // 127, 0, 0 blends two matrices, whose shares add up to 1.
            for (int k = 1; k < 4 && w[k] != 0; ++k) addTo(d, output_[index[k]] * (w[k] / 255.0f));
            p = transformPoint(d, p);
            normal = transformNormal(d, normal);
        }
        positions_[v] = engineAxesPosition(p, unitScale);
        normals_[v] = engineAxesNormal(normal);
    }
}
