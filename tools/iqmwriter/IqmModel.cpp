/*
 * Builds an IqmModel's vertex arrays from typed glm vectors. Each typed helper passes its vector
 * as a flat run of components to one of two byte-copying functions, and the first array added
 * fixes the model's vertex count. Later arrays are not compared with that count here; the writer's
 * validation does that.
 */
#include "IqmModel.h"
#include <cstring>

namespace iqm {

// The 0 for an unknown format lets validation reject it instead of computing a wrong array length.
uint32_t formatBytes(uint32_t format) {
    switch (format) {
    case kByte:
    case kUByte:
        return 1;
    case kShort:
    case kUShort:
    case kHalf:
        return 2;
    case kInt:
    case kUInt:
    case kFloat:
        return 4;
    case kDouble:
        return 8;
    default:
        return 0;
    }
}

// Here count is vertices, not floats: 10 positions of size 3 give 120 bytes. The copy keeps the
// host's byte order, which matches the file's on a little-endian machine.
void IqmModel::addFloatArray(uint32_t type, uint32_t size, const float* values, size_t count) {
    IqmVertexArray array{type, kFloat, size, {}};
    array.data.resize(count * size * sizeof(float));
    if (!array.data.empty()) std::memcpy(array.data.data(), values, array.data.size());
    // Must run before the push, while the list is still empty for the first array.
    if (vertexArrays.empty()) vertexCount = uint32_t(count);
    vertexArrays.push_back(std::move(array));
}

void IqmModel::addByteArray(uint32_t type, uint32_t size, const uint8_t* values, size_t count) {
    IqmVertexArray array{type, kUByte, size, {}};
    if (count) array.data.assign(values, values + count * size);
    if (vertexArrays.empty()) vertexCount = uint32_t(count);
    vertexArrays.push_back(std::move(array));
}

// The cast relies on glm::vec3 being three floats without padding.
void IqmModel::addPositions(const std::vector<glm::vec3>& positions) {
    addFloatArray(kPosition, 3, reinterpret_cast<const float*>(positions.data()), positions.size());
}

void IqmModel::addTexCoords(const std::vector<glm::vec2>& texCoords) {
    addFloatArray(kTexCoord, 2, reinterpret_cast<const float*>(texCoords.data()), texCoords.size());
}

void IqmModel::addNormals(const std::vector<glm::vec3>& normals) {
    addFloatArray(kNormal, 3, reinterpret_cast<const float*>(normals.data()), normals.size());
}

void IqmModel::addTangents(const std::vector<glm::vec4>& tangents) {
    addFloatArray(kTangent, 4, reinterpret_cast<const float*>(tangents.data()), tangents.size());
}

// Adds two arrays, so both vectors need one entry per vertex.
void IqmModel::addBlend(const std::vector<glm::u8vec4>& indexes, const std::vector<glm::u8vec4>& weights) {
    addByteArray(kBlendIndexes, 4, reinterpret_cast<const uint8_t*>(indexes.data()), indexes.size());
    addByteArray(kBlendWeights, 4, reinterpret_cast<const uint8_t*>(weights.data()), weights.size());
}

void IqmModel::addColours(const std::vector<glm::u8vec4>& colours) {
    addByteArray(kColour, 4, reinterpret_cast<const uint8_t*>(colours.data()), colours.size());
}

}  // namespace iqm
