#pragma once
#include "AnimationInfo.h"
#include "JointPose.h"
#include "Matrix3x4.h"
#include "SkinningMatrix.h"
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t kIqmHeaderSize = 124;
constexpr uint32_t kIqmMaxFileSize = 0x1000000;

// The 124-byte header of an IQM version 2 file (magic, then 27 little-endian words).
struct IqmHeader {
    char magic[16];
    uint32_t version, filesize, flags;
    uint32_t numText, ofsText;
    uint32_t numMeshes, ofsMeshes;
    uint32_t numVertexArrays, numVertexes, ofsVertexArrays;
    uint32_t numTriangles, ofsTriangles, ofsAdjacency;
    uint32_t numJoints, ofsJoints;
    uint32_t numPoses, ofsPoses;
    uint32_t numAnims, ofsAnims;
    uint32_t numFrames, numFrameChannels, ofsFrames, ofsBounds;
    uint32_t numComment, ofsComment;
    uint32_t numExtensions, ofsExtensions;
};

// What the engine keeps of IQM files, and the skinning done on it. Every count and
// offset is checked against the buffer before it is followed; a read that fails
// leaves the data as it was. The file's data is kept in the file's axes; posed joints
// and skinned vertices come out in engine axes.
class IqmData {
public:
    // `bytes` holds at least kIqmHeaderSize bytes.
    static IqmHeader readHeader(const uint8_t* bytes);

    // `file` is the whole file (header.filesize bytes). Geometry is read once only;
    // `joints` gets one bind-posed entry per joint.
    bool readGeometry(const std::vector<uint8_t>& file, const IqmHeader& header, float unitScale,
                      std::vector<JointPose>& joints);
    // Replaces the frames and `animations` with those of `file`, whose poses must match
    // the joints of the geometry.
    bool readAnimations(const std::vector<uint8_t>& file, const IqmHeader& header,
                        std::vector<AnimationInfo>& animations);

    // Poses the skeleton at `time` seconds (30 frames per second) of `animation`
    // (all frames when none), blended with `previous` by `weight` (1 = all previous).
    // Does nothing when there are no frames.
    void poseSkeleton(float time, const AnimationInfo* animation, const AnimationInfo* previous, float weight,
                      float unitScale);
    // Sets `pose` to where `joint` is in the last pose (the bind pose before any), in
    // model space and engine axes; `unitScale` as given to the pose.
    void poseJoint(uint32_t joint, float unitScale, JointPose& pose) const;
    // The first `count` vertices (at most the vertex count) in the last pose, in engine
    // axes; zero normals become straight up, as a mesh keeps them.
    void skin(vec3* positions, vec3* normals, size_t count) const;
    // All of the above: every entry of `joints` and every vertex, into
    // skinnedPositions() and skinnedNormals(); for tools that show a whole pose.
    void pose(float time, const AnimationInfo* animation, const AnimationInfo* previous, float weight,
              float unitScale, std::vector<JointPose>& joints);

    uint32_t vertexCount() const { return uint32_t(positions_.size()); }
    uint32_t triangleCount() const { return uint32_t(indices_.size() / 3); }
    uint32_t jointCount() const { return uint32_t(parents_.size()); }
    uint16_t frameCount() const { return frameCount_; }
    int32_t jointParent(uint32_t joint) const { return parents_[joint]; }

    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<vec2>& texCoords() const { return texCoords_; }
    // Bind-pose geometry converted to engine axes.
    std::vector<vec3> enginePositions(float unitScale) const;
    std::vector<vec3> engineNormals() const;
    // Results of the last pose().
    const std::vector<vec3>& skinnedPositions() const { return skinnedPositions_; }
    const std::vector<vec3>& skinnedNormals() const { return skinnedNormals_; }

    // The file's own data in its own axes, for checks that skin it another way.
    const std::vector<vec3>& positions() const { return positions_; }
    const std::vector<vec3>& normals() const { return normals_; }
    // Empty when the file does not skin its vertices.
    const std::vector<glm::u8vec4>& blendIndexes() const { return blendIndexes_; }
    const std::vector<glm::u8vec4>& blendWeights() const { return blendWeights_; }
    const vec3& bindJointPosition(uint32_t joint) const { return bindJointPositions_[joint]; }
    // Frame `frame`'s matrix of `joint`, relative to the bind pose.
    const Matrix3x4& frameMatrix(uint32_t frame, uint32_t joint) const {
        return frames_[size_t(frame) * parents_.size() + joint];
    }

private:
    // The two frames to blend for one animation, as rows of frames_, and the blend.
    struct FramePair {
        const Matrix3x4* from;
        const Matrix3x4* to;
        float t;
    };
    FramePair framePair(float x, const AnimationInfo* animation) const;
    uint32_t frameIndex(double frame, uint32_t first, uint32_t count) const;
    void setBindGeometry(float unitScale);

    bool hasGeometry_ = false;
    std::vector<vec3> positions_;
    std::vector<vec3> normals_;
    std::vector<vec2> texCoords_;
    std::vector<glm::u8vec4> blendIndexes_;
    std::vector<glm::u8vec4> blendWeights_;
    std::vector<uint32_t> indices_;

    std::vector<int32_t> parents_;
    std::vector<vec3> bindJointPositions_;  // model space, file axes
    std::vector<Matrix3x4> bind_;
    std::vector<Matrix3x4> invBind_;

    uint16_t frameCount_ = 0;
    std::vector<Matrix3x4> frames_;  // frameCount_ × joints, relative to the bind pose

    // The last pose: each joint's matrix in file axes, the same in engine axes and
    // units, and the cofactor of the latter for the normals of one-joint vertices.
    std::vector<Matrix3x4> output_;
    std::vector<SkinningMatrix> skinning_;
    std::vector<SkinningMatrix> skinningCofactors_;
    // Bind-pose vertices in engine axes, the positions at bindScale_.
    std::vector<vec3> bindPositions_;
    std::vector<vec3> bindNormals_;
    float bindScale_ = 1.0f;

    std::vector<vec3> skinnedPositions_;
    std::vector<vec3> skinnedNormals_;
};
