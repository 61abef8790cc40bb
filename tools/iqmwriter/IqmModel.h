#pragma once
// The contents of one IQM version 2 file, as the writer takes them.
//
// Everything is in the file's own axes (z up) and units; the engine converts on load.
// A model file fills meshes, vertex arrays and triangles, and usually joints; an
// animation file for the same skeleton fills joints, frames and animations only.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace iqm {

enum VertexArrayType : uint32_t {
    kPosition = 0,
    kTexCoord = 1,
    kNormal = 2,
    kTangent = 3,
    kBlendIndexes = 4,
    kBlendWeights = 5,
    kColour = 6,
};

enum VertexFormat : uint32_t {
    kByte = 0,
    kUByte = 1,
    kShort = 2,
    kUShort = 3,
    kInt = 4,
    kUInt = 5,
    kHalf = 6,
    kFloat = 7,
    kDouble = 8,
};

// Bytes of one component of `format`; 0 for an unknown format.
uint32_t formatBytes(uint32_t format);

// A joint's or a frame's local transform, relative to the parent:
// output = (input × scale) × rotate + translate.
struct IqmTransform {
    glm::vec3 translate{0.0f};
    glm::quat rotate{1.0f, 0.0f, 0.0f, 0.0f};  // glm order: w, x, y, z
    glm::vec3 scale{1.0f};
};

// A named range of vertices and triangles drawn with one material.
struct IqmMesh {
    std::string name;
    std::string material;
    uint32_t firstVertex = 0;
    uint32_t numVertexes = 0;
    uint32_t firstTriangle = 0;
    uint32_t numTriangles = 0;
};

// One per-vertex attribute: vertexCount × size components of `format`, packed tightly,
// little-endian. The typed helpers of IqmModel build these; build one by hand for
// formats they do not cover.
struct IqmVertexArray {
    uint32_t type = kPosition;
    uint32_t format = kFloat;
    uint32_t size = 3;
    std::vector<uint8_t> data;
};

struct IqmJoint {
    std::string name;
    int32_t parent = -1;  // below the joint's own index; negative for a root
    IqmTransform bind;
};

struct IqmAnimation {
    std::string name;
    uint32_t firstFrame = 0;
    uint32_t numFrames = 0;
    float frameRate = 30.0f;
    bool loop = false;
};

struct IqmModel {
    std::vector<IqmMesh> meshes;
    uint32_t vertexCount = 0;
    std::vector<IqmVertexArray> vertexArrays;  // written in ascending type order
    std::vector<glm::uvec3> triangles;
    std::vector<IqmJoint> joints;
    // frames[f][p]: the local transform of joint p in frame f; one pose per joint, with
    // the joint's parent. The writer picks each channel's offset and scale.
    std::vector<std::vector<IqmTransform>> frames;
    std::vector<IqmAnimation> animations;
    std::string comment;

    // Typed vertex arrays; the first one added sets vertexCount.
    void addPositions(const std::vector<glm::vec3>& positions);
    void addTexCoords(const std::vector<glm::vec2>& texCoords);
    void addNormals(const std::vector<glm::vec3>& normals);
    void addTangents(const std::vector<glm::vec4>& tangents);
    // Up to four joints per vertex; weights are out of 255, heaviest first, and a zero
    // weight ends the list.
    void addBlend(const std::vector<glm::u8vec4>& indexes, const std::vector<glm::u8vec4>& weights);
    void addColours(const std::vector<glm::u8vec4>& colours);
    void addFloatArray(uint32_t type, uint32_t size, const float* values, size_t vertexCount);
    void addByteArray(uint32_t type, uint32_t size, const uint8_t* values, size_t vertexCount);
};

}  // namespace iqm
