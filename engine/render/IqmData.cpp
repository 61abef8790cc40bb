/*
 * Loads an IQM model from a byte buffer and poses it on the CPU. readGeometry() comes first,
 * because readAnimations() builds its frame matrices from the bind matrices made there. Both parse
 * into local tables and store them only after the last check, so a refused file changes nothing.
 * pose() then blends frames into one matrix per joint, and from these derives the joint poses and
 * the skinned vertices. Skeleton matrices stay in file axes; bind vertices and skinning matrices
 * are in engine axes and must share one unit scale.
 */
#include "IqmData.h"
#include "EngineAxes.h"
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// Three for translation, four for rotation and three for scale, in that order.
constexpr int kChannels = 10;
constexpr uint32_t kChannelMask = (1u << kChannels) - 1;
constexpr uint32_t kMaxFrames = 0xFFFF;  // frame numbers are 16-bit in AnimationInfo
// Bounds the frame matrices a file can make us allocate when its channels are constant
// (such frames take no bytes in the file); far above any model of the game.
constexpr uint64_t kMaxFrameMatrices = 1u << 22;

// Strides of the file's tables. A joint is 12 words (name, parent, 3 + 4 + 3 values), so 48 bytes;
// a pose is 22 words (parent, mask, 10 bases, 10 scales), so 88.
constexpr size_t kMeshBytes = 24, kVertexArrayBytes = 20, kTriangleBytes = 12, kJointBytes = 48,
                 kPoseBytes = 88, kAnimBytes = 20;

// The values are the type numbers in the file and also index kArrayRules, so the order is fixed.
enum VertexArrayType : uint32_t { kPosition, kTexCoord, kNormal, kTangent, kBlendIndexes, kBlendWeights, kColour };
enum VertexFormat : uint32_t { kFormatUByte = 1, kFormatFloat = 7 };

struct ArrayRule {
    uint32_t format, size, componentBytes;
};
// Index = vertex array type; any other format or size for these types is refused.
constexpr ArrayRule kArrayRules[] = {
    {kFormatFloat, 3, 4}, {kFormatFloat, 2, 4}, {kFormatFloat, 3, 4}, {kFormatFloat, 4, 4},
    {kFormatUByte, 4, 1}, {kFormatUByte, 4, 1}, {kFormatUByte, 4, 1},
};

// Bounds-checked little-endian access to a file buffer.
class FileView {
public:
    FileView(const std::vector<uint8_t>& file, const IqmHeader& header) : file_(file), header_(header) {}

    // Comparing with the bytes left after offset avoids a sum that could wrap. In a 100-byte file,
    // three 4-byte items at offset 90 need 12 bytes where 10 are left, so they don't fit.
    bool fits(uint64_t offset, uint64_t count, uint64_t stride) const {
        return offset <= file_.size() && count * stride <= file_.size() - offset;
    }
    // The readers below don't check the range themselves: call fits() for the whole table first.
    // Copying the bytes allows offsets that aren't aligned.
    uint32_t u32(size_t at) const {
        uint32_t v;
        std::memcpy(&v, file_.data() + at, 4);
        return v;
    }
    int32_t i32(size_t at) const { return int32_t(u32(at)); }
    float f32(size_t at) const {
        float v;
        std::memcpy(&v, file_.data() + at, 4);
        return v;
    }
    uint16_t u16(size_t at) const { return uint16_t(file_[at] | (file_[at + 1] << 8)); }
    vec3 vec3At(size_t at) const { return {f32(at), f32(at + 4), f32(at + 8)}; }
    template <typename T>
    void copy(std::vector<T>& out, size_t at, size_t count) const {
        out.resize(count);
        if (count) std::memcpy(out.data(), file_.data() + at, count * sizeof(T));
    }

    // Copies a name from the text block, cut to the field; false for an offset outside
    // the block or a name without its terminator. An empty block gives empty names.
    template <size_t N>
    bool name(uint32_t offset, char (&out)[N]) const {
        std::memset(out, 0, N);
        if (header_.numText == 0) return true;
        if (!fits(header_.ofsText, header_.numText, 1) || offset >= header_.numText) return false;
        const char* text = reinterpret_cast<const char*>(file_.data()) + header_.ofsText + offset;
        const void* end = std::memchr(text, 0, header_.numText - offset);
        if (!end) return false;
        // Keeping one byte back leaves the zero from the memset as terminator: a 20-letter name in
        // a 16-byte field keeps 15 letters.
        size_t length = std::min(size_t(static_cast<const char*>(end) - text), N - 1);
        std::memcpy(out, text, length);
        return true;
    }

private:
    const std::vector<uint8_t>& file_;
    const IqmHeader& header_;
};

// Blend weights are bytes over 255.
const std::array<float, 256> kWeights = [] {
    std::array<float, 256> weights;
    for (int w = 0; w < 256; ++w) weights[size_t(w)] = float(w) / 255.0f;
    return weights;
}();

// A mesh keeps no zero normals: they would light nothing.
vec3 meshNormal(const vec3& n) { return n == vec3(0.0f) ? vec3(0.0f, 1.0f, 0.0f) : n; }

// Normalises the rotation first, since file values need not have unit length; an all-zero rotation
// becomes the identity instead of dividing by zero.
Matrix3x4 localMatrix(const vec3& translate, const quat& rotate, const vec3& scale) {
    float length = glm::length(glm::vec4(rotate.x, rotate.y, rotate.z, rotate.w));
    quat q = length > 0.0f ? quat(rotate.w / length, rotate.x / length, rotate.y / length, rotate.z / length)
                           : quat(1, 0, 0, 0);
    return Matrix3x4(q, translate, scale);
}

}  // namespace

// The caller must supply at least kIqmHeaderSize bytes, as no length is passed to check.
IqmHeader IqmData::readHeader(const uint8_t* bytes) {
    static_assert(sizeof(IqmHeader) == kIqmHeaderSize);
    static_assert(std::endian::native == std::endian::little, "IQM words are read in place");
    IqmHeader header;
    std::memcpy(&header, bytes, sizeof header);
    return header;
}

// Works once per object: a second call is refused. `joints` is replaced only on success, with
// positions in engine axes.
bool IqmData::readGeometry(const std::vector<uint8_t>& file, const IqmHeader& h, float unitScale,
                           std::vector<JointPose>& joints) {
    if (hasGeometry_) return false;
    FileView view(file, h);
    if (!view.fits(h.ofsVertexArrays, h.numVertexArrays, kVertexArrayBytes) ||
        !view.fits(h.ofsMeshes, h.numMeshes, kMeshBytes) || !view.fits(h.ofsTriangles, h.numTriangles, kTriangleBytes) ||
        !view.fits(h.ofsJoints, h.numJoints, kJointBytes))
        return false;

    std::vector<vec3> positions, normals;
    std::vector<vec2> texCoords;
    std::vector<glm::u8vec4> blendIndexes, blendWeights;
    for (uint32_t i = 0; i < h.numVertexArrays; ++i) {
        size_t at = h.ofsVertexArrays + size_t(i) * kVertexArrayBytes;
        uint32_t type = view.u32(at), format = view.u32(at + 8), size = view.u32(at + 12), offset = view.u32(at + 16);
        // Unknown array types are skipped rather than refused. If a type occurs twice, the later
        // array replaces the earlier one.
        if (type > kColour) continue;
        const ArrayRule& rule = kArrayRules[type];
        if (format != rule.format || size != rule.size) return false;
        if (!view.fits(offset, h.numVertexes, uint64_t(size) * rule.componentBytes)) return false;
        switch (type) {
        case kPosition: view.copy(positions, offset, h.numVertexes); break;
        case kTexCoord: view.copy(texCoords, offset, h.numVertexes); break;
        case kNormal: view.copy(normals, offset, h.numVertexes); break;
        case kBlendIndexes: view.copy(blendIndexes, offset, h.numVertexes); break;
        case kBlendWeights: view.copy(blendWeights, offset, h.numVertexes); break;
        default: break;  // checked, but the mesh has no place for tangents or colours
        }
    }
    // Without positions the vertex count would be bounded by nothing in the file.
    if (h.numVertexes > 0 && positions.empty()) return false;
    // Fills in only arrays the file lacks, so each vertex has an entry. Zero normals are replaced
    // later by meshNormal().
    normals.resize(h.numVertexes, vec3(0.0f));
    texCoords.resize(h.numVertexes, vec2(0.0f));
    // Skinning needs both; one without the other leaves the vertices where they are.
    if (blendIndexes.empty() || blendWeights.empty()) {
        blendIndexes.clear();
        blendWeights.clear();
    }
    // All four indexes are checked, even those of zero weight, because skin() looks up matrices
    // without a range check.
    for (const auto& index : blendIndexes)
        for (int k = 0; k < 4; ++k)
            if (index[k] >= h.numJoints) return false;

    std::vector<uint32_t> indices;
    view.copy(indices, h.ofsTriangles, size_t(h.numTriangles) * 3);
    for (uint32_t index : indices)
        if (index >= h.numVertexes) return false;

    std::vector<int32_t> parents(h.numJoints);
    std::vector<Matrix3x4> bind(h.numJoints), invBind(h.numJoints);
    std::vector<vec3> bindJointPositions(h.numJoints);
    std::vector<JointPose> poses(h.numJoints);
    for (uint32_t j = 0; j < h.numJoints; ++j) {
        size_t at = h.ofsJoints + size_t(j) * kJointBytes;
        int32_t parent = view.i32(at + 4);
        // A parent must come before its child. The loop below and poseSkeleton() rely on this to
        // finish each parent first, and it rules out cycles.
        if (parent >= int32_t(j)) return false;
        if (!view.name(view.u32(at), poses[j].name)) return false;
        parents[j] = parent < 0 ? -1 : parent;
        vec3 translate = view.vec3At(at + 8);
        // The file stores x, y, z, w, while the constructor takes w first.
        quat rotate(view.f32(at + 32), view.f32(at + 20), view.f32(at + 24), view.f32(at + 28));
        bind[j] = localMatrix(translate, rotate, view.vec3At(at + 36));
        invBind[j] = bind[j].inverse();
        bindJointPositions[j] = translate;
        // bind[parent] is already in model space here, so these products lift the joint out of its
        // parent's space. The inverse multiplies in reverse order. With no rotation and unit
        // scale, a parent at (0, 0, 2) and a child translation of (0, 0, 1) put the child at (0,
        // 0, 3).
        if (parent >= 0) {
            bindJointPositions[j] = bind[parent].transformPoint(translate);
            bind[j] = bind[parent] * bind[j];
            invBind[j] = invBind[j] * invBind[parent];
        }
        poses[j].transform.position = engineAxesPosition(bindJointPositions[j], unitScale);
    }

    positions_ = std::move(positions);
    normals_ = std::move(normals);
    texCoords_ = std::move(texCoords);
    blendIndexes_ = std::move(blendIndexes);
    blendWeights_ = std::move(blendWeights);
    indices_ = std::move(indices);
    parents_ = std::move(parents);
    bind_ = std::move(bind);
    invBind_ = std::move(invBind);
    bindJointPositions_ = std::move(bindJointPositions);
    output_.assign(parents_.size(), Matrix3x4());
    skinning_.assign(parents_.size(), SkinningMatrix::fromRows(Matrix3x4()));
    skinningCofactors_ = skinning_;
    // Reads positions_, and the next line normals_, so both must come after the moves above.
    setBindGeometry(unitScale);
    bindNormals_ = engineNormals();
    joints = std::move(poses);
    hasGeometry_ = true;
    return true;
}

bool IqmData::readAnimations(const std::vector<uint8_t>& file, const IqmHeader& h,
                             std::vector<AnimationInfo>& animations) {
    FileView view(file, h);
    if (h.numPoses != jointCount() || !view.fits(h.ofsPoses, h.numPoses, kPoseBytes) ||
        !view.fits(h.ofsAnims, h.numAnims, kAnimBytes))
        return false;
    // The frame limit also makes the 16-bit casts of frame numbers below lossless.
    if (h.numFrames > kMaxFrames || uint64_t(h.numFrames) * h.numPoses > kMaxFrameMatrices) return false;
    if (!view.fits(h.ofsFrames, uint64_t(h.numFrames) * h.numFrameChannels, 2)) return false;

    uint32_t channels = 0;
    for (uint32_t p = 0; p < h.numPoses; ++p) {
        size_t at = h.ofsPoses + size_t(p) * kPoseBytes;
        if (view.i32(at) >= int32_t(p)) return false;
        // Each set mask bit stands for one 16-bit sample per frame. The sum must equal the
        // header's channel count, because the decoding loop advances by the masks while the size
        // check above used the header.
        channels += uint32_t(__builtin_popcount(view.u32(at + 4) & kChannelMask));
    }
    if (channels != h.numFrameChannels) return false;

    std::vector<AnimationInfo> anims(h.numAnims);
    for (uint32_t i = 0; i < h.numAnims; ++i) {
        size_t at = h.ofsAnims + size_t(i) * kAnimBytes;
        uint32_t first = view.u32(at + 4), count = view.u32(at + 8);
        // Added in 64 bits so that a huge first frame can't wrap round to a small sum.
        if (uint64_t(first) + count > h.numFrames) return false;
        if (!view.name(view.u32(at), anims[i].name)) return false;
        anims[i].firstFrame = uint16_t(first);
        anims[i].frameCount = uint16_t(count);
    }

    std::vector<Matrix3x4> frames(size_t(h.numFrames) * h.numPoses);
    size_t data = h.ofsFrames;
    for (uint32_t f = 0; f < h.numFrames; ++f) {
        for (uint32_t p = 0; p < h.numPoses; ++p) {
            size_t at = h.ofsPoses + size_t(p) * kPoseBytes;
            int32_t parent = view.i32(at);
            uint32_t mask = view.u32(at + 4);
            float value[kChannels];
            for (int c = 0; c < kChannels; ++c) {
                value[c] = view.f32(at + 8 + 4 * c);
                // A channel without its bit keeps its base value and takes no bytes. Otherwise the
                // sample is scaled and added: base 1, scale 0.5 and sample 4 give 3.
                if (mask & (1u << c)) {
                    value[c] += view.u16(data) * view.f32(at + 48 + 4 * c);
                    data += 2;
                }
            }
            Matrix3x4 m = localMatrix(vec3(value[0], value[1], value[2]), quat(value[6], value[3], value[4], value[5]),
                                      vec3(value[7], value[8], value[9]));
            // Stored so that multiplying down the chain cancels the parent's bind matrices:
            // poseSkeleton() ends with the joint's posed model matrix times its inverse bind
            // matrix, ready for vertices in bind pose. A frame equal to the bind pose gives the
            // identity, up to rounding.
            frames[size_t(f) * h.numPoses + p] = parent >= 0 ? bind_[parent] * m * invBind_[p] : m * invBind_[p];
        }
    }

    frames_ = std::move(frames);
    frameCount_ = uint16_t(h.numFrames);
    animations = std::move(anims);
    return true;
}

// Wraps a frame number into the run; count must be at least 1. With first 10 and count 5, frame 12
// gives 2 and so index 12, while frame -1 gives 4 and so index 14. The last clamp catches an empty
// run that starts just past the final frame, which the loader accepts.
uint32_t IqmData::frameIndex(double frame, uint32_t first, uint32_t count) const {
    double wrapped = frame - count * std::floor(frame / count);
    uint32_t index = first + std::min(uint32_t(std::max(wrapped, 0.0)), count - 1);
    return std::min<uint32_t>(index, frameCount_ - 1u);
}

// Picks the two frames around x and the fraction between them. In a looping run of 5 frames, x =
// 4.25 blends frame 4 with frame 0 at t = 0.25. Without an animation the whole frame table loops.
// The pointers lead into frames_, so they end when that table is replaced.
IqmData::FramePair IqmData::framePair(float x, const AnimationInfo* animation) const {
    uint32_t first = animation ? animation->firstFrame : 0;
    uint32_t count = std::max<uint32_t>(animation ? animation->frameCount : frameCount_, 1u);
    double a = std::floor(double(x)), b = a + 1;
    float t = float(x - a);
    // A finished one-shot animation holds its last frame.
    if (animation && !animation->loop && x >= float(count - 1)) {
        a = b = count - 1;
        t = 0.0f;
    }
    size_t poses = parents_.size();
    return {&frames_[frameIndex(a, first, count) * poses], &frames_[frameIndex(b, first, count) * poses], t};
}

// Keeps the scaled positions, so that they are computed again only when the scale changes.
void IqmData::setBindGeometry(float unitScale) {
    bindPositions_ = enginePositions(unitScale);
    bindScale_ = unitScale;
}

void IqmData::poseSkeleton(float time, const AnimationInfo* animation, const AnimationInfo* previous, float weight,
                           float unitScale) {
    // Frames of a skeleton without joints hold no matrices: there is nothing to pose.
    if (frames_.empty()) return;
    if (unitScale != bindScale_) setBindGeometry(unitScale);
    float x = time * 30.0f;
    // Turning NaN or infinity into a frame index would be undefined, so such a time shows frame 0.
    if (!std::isfinite(x)) x = 0.0f;
    FramePair current = framePair(x, animation);
    bool blend = previous && weight > 0.0f;
    // Both animations are sampled at the same time; weight is the share of the previous one.
    FramePair faded = blend ? framePair(x, previous) : current;
    for (uint32_t j = 0; j < jointCount(); ++j) {
        // Parents come first, so output_[parent] already holds this call's pose, not the last
        // one's.
        Matrix3x4 m = lerp(current.from[j], current.to[j], current.t);
        if (blend) m = lerp(m, lerp(faded.from[j], faded.to[j], faded.t), weight);
        output_[j] = parents_[j] >= 0 ? output_[parents_[j]] * m : m;
        // Turning each joint matrix to engine axes spares turning every vertex.
        skinning_[j] = SkinningMatrix::fromRows(engineAxesMatrix(output_[j], unitScale));
        skinningCofactors_[j] = skinning_[j].cofactor();
    }
}

// Needs poseSkeleton() to have run for this time. It converts from file axes and leaves the scale
// of the pose as it was.
void IqmData::poseJoint(uint32_t joint, float unitScale, JointPose& pose) const {
    pose.transform.position = engineAxesPosition(output_[joint].transformPoint(bindJointPositions_[joint]), unitScale);
    pose.transform.rotation = engineAxesRotation(output_[joint].rotation());
}

// Writes at most one entry per vertex of the mesh; both buffers must have room for that many or
// for count, whichever is less.
void IqmData::skin(vec3* positions, vec3* normals, size_t count) const {
    count = std::min<size_t>(count, positions_.size());
    if (blendWeights_.empty()) {
        for (size_t v = 0; v < count; ++v) {
            positions[v] = bindPositions_[v];
            normals[v] = meshNormal(bindNormals_[v]);
        }
        return;
    }
    for (size_t v = 0; v < count; ++v) {
        const glm::u8vec4& index = blendIndexes_[v];
        const glm::u8vec4& w = blendWeights_[v];
        const vec3& p = bindPositions_[v];
        const vec3& n = bindNormals_[v];
        // A zero second weight ends the list, as a zero does in the loop below, so the weights in
        // use must come first in each vertex.
        if (w[1] == 0) {
            // Most vertices follow one joint: its matrix and cofactor serve as they are.
            float k = kWeights[w[0]];
            positions[v] = SkinningMatrix::toVec3(skinning_[index[0]].transformPoint(p) * k);
            // Cofactors are products of two matrix entries, so scaling the matrix by k scales them
            // by k * k. This matches the normal the blended path takes from a weighted matrix.
            normals[v] = meshNormal(SkinningMatrix::toVec3(skinningCofactors_[index[0]].transformVector(n) * (k * k)));
            continue;
        }
        // Matrices are summed before use, so position and normal come from the same blend. Weights
        // 128, 127, 0, 0 add two matrices with shares that sum to 1.
        SkinningMatrix d = skinning_[index[0]] * kWeights[w[0]];
        for (int k = 1; k < 4 && w[k] != 0; ++k) d += skinning_[index[k]] * kWeights[w[k]];
        positions[v] = SkinningMatrix::toVec3(d.transformPoint(p));
        normals[v] = meshNormal(SkinningMatrix::toVec3(d.transformNormal(n)));
    }
}

// Without frames it returns early, leaving the joints and skinned arrays as they were. Otherwise
// the skeleton must be posed first, since both later steps read its matrices. A shorter `joints`
// gets only the poses it has room for.
void IqmData::pose(float time, const AnimationInfo* animation, const AnimationInfo* previous, float weight,
                   float unitScale, std::vector<JointPose>& joints) {
    if (frameCount_ == 0) return;
    poseSkeleton(time, animation, previous, weight, unitScale);
    for (uint32_t j = 0; j < jointCount() && j < joints.size(); ++j) poseJoint(j, unitScale, joints[j]);
    skinnedPositions_.resize(positions_.size());
    skinnedNormals_.resize(positions_.size());
    skin(skinnedPositions_.data(), skinnedNormals_.data(), positions_.size());
}

std::vector<vec3> IqmData::enginePositions(float unitScale) const {
    std::vector<vec3> out(positions_.size());
    // For example, (1, 2, 3) at scale 0.5 becomes (0.5, 1.5, -1).
    for (size_t v = 0; v < out.size(); ++v) out[v] = engineAxesPosition(positions_[v], unitScale);
    return out;
}

// Normals take no unit scale, so one conversion at load serves every scale.
std::vector<vec3> IqmData::engineNormals() const {
    std::vector<vec3> out(normals_.size());
    for (size_t v = 0; v < out.size(); ++v) out[v] = engineAxesNormal(normals_[v]);
    return out;
}
