#pragma once
// The engine's first CPU skinning, kept as it was to check the engine's against and to
// measure it by: each joint's frames looked up and blended joint by joint, every joint
// posed, each vertex blended, skinned and turned to engine axes through matrix calls
// made out of line, the result copied into the mesh.
#include "render/IqmData.h"
#include "render/Mesh.h"
#include <vector>

class ReferenceSkinning {
public:
    explicit ReferenceSkinning(const IqmData& data) : data_(data) {}

    // What IqmReader::animate did to the mesh's positions and normals and to `joints`,
    // the reader's joint array, once the mesh had been filled.
    void animate(Mesh& mesh, float time, const AnimationInfo* animation, const AnimationInfo* previous, float weight,
                 float unitScale, std::vector<JointPose>& joints);

private:
    Matrix3x4 blendedFrame(float x, const AnimationInfo* animation, uint32_t joint) const;
    uint32_t frameIndex(double frame, uint32_t first, uint32_t count) const;
    void skin(float unitScale);

    const IqmData& data_;
    std::vector<Matrix3x4> output_;
    std::vector<vec3> positions_;
    std::vector<vec3> normals_;
};
