#pragma once
#include "AnimationInfo.h"
#include "JointPose.h"
#include "Matrix3x4.h"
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
// leaves the data as it was. Positions and normals are kept in the file's axes; the
// skinned output is in engine axes.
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

    // Poses the skeleton at `time` seconds (30 frames per second) and skins every vertex.
    // Does nothing when there are no frames.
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

private:
    Matrix3x4 blendedFrame(float x, const AnimationInfo* animation, uint32_t joint) const;
    uint32_t frameIndex(double frame, uint32_t first, uint32_t count) const;
    void skin(float unitScale);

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

    std::vector<Matrix3x4> output_;
    std::vector<vec3> skinnedPositions_;
    std::vector<vec3> skinnedNormals_;
};
