/*
 * Loads IQM files into the reader's IqmData and skins them into a mesh frame by frame. Both load
 * functions go through readFile, which checks the header and returns the whole file in one buffer,
 * then hand that buffer to the data to parse. animate fills a mesh with the bind pose when its
 * vertex count differs, then poses the skeleton, updates the followed joints and skins straight
 * into the mesh's arrays. Posing has to come before those last two, since both read the last pose.
 */
#include "IqmReader.h"
#include "Mesh.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include <algorithm>
#include <cstring>
#include <memory>

namespace {
struct StreamCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, StreamCloser>;

// SDL_RWread may return fewer bytes than asked for, so the loop goes on until the count is met;
// zero means the end of the file or an error. On failure `out` may be partly written.
bool readExactly(SDL_RWops* stream, uint8_t* out, size_t bytes) {
    while (bytes > 0) {
        size_t n = SDL_RWread(stream, out, 1, bytes);
        if (n == 0) return false;
        out += n;
        bytes -= n;
    }
    return true;
}
}  // namespace

bool IqmReader::readFile(const char* path, bool animationsOnly, std::vector<uint8_t>& file, IqmHeader& header) {
    // Read-only: the data folder need not be writable.
    Stream stream(openFile(path, "rb"));
    if (!stream) {
        if (animationsOnly)
            logMessage("Could not open IQM animations file %s: %s\n", path, SDL_GetError());
        else
            logMessage("Could not open IQM file %s\n", path);
        return false;
    }
    uint8_t head[kIqmHeaderSize];
    if (!readExactly(stream.get(), head, sizeof head)) {
        logMessage("Could not read IQM header for %s\n", path);
        return false;
    }
    header = IqmData::readHeader(head);
    // One byte longer than the field and zeroed, so the hash gets a terminated string even when
    // all 16 bytes are in use.
    char magic[sizeof header.magic + 1] = {};
    std::memcpy(magic, header.magic, sizeof header.magic);
    if (nameHash(magic) != nameHash("INTERQUAKEMODEL")) {
        logMessage("Invalid IQM header string %s\n", path);
        return false;
    }
    if (header.version != 2) {
        logMessage("IQM version %d not supported for %s\n", int(header.version), path);
        return false;
    }
    if (header.filesize > kIqmMaxFileSize) {
        if (animationsOnly)
            logMessage("IQM animations file is too big (>16MB) for %s", path);
        else
            logMessage("IQM file is too big (>16MB) for %s\n", path);
        return false;
    }
    // The whole file in one buffer, so that every file offset is a buffer offset.
    if (header.filesize < kIqmHeaderSize) {
        logMessage("Could not buffer data from IQM %s", path);
        return false;
    }
    // The size is at least 124 here, so the header fits and the subtraction below cannot wrap. A
    // size of exactly 124 leaves 0 bytes to read, which succeeds.
    file.assign(header.filesize, 0);
    std::memcpy(file.data(), head, sizeof head);
    if (!readExactly(stream.get(), file.data() + kIqmHeaderSize, header.filesize - kIqmHeaderSize)) {
        logMessage("Could not buffer data from IQM %s", path);
        return false;
    }
    return true;
}

bool IqmReader::load(const char* path) {
    std::vector<uint8_t> file;
    IqmHeader header;
    if (!readFile(path, false, file, header)) return false;
    if (header.numMeshes > 0 && !data.readGeometry(file, header, unitScale, joints)) {
        logMessage("Could load IQM mesh for %s", path);
        return false;
    }
    // Comes after the geometry because the poses must match its joints. A file with neither meshes
    // nor animations still loads as a success.
    if (header.numAnims > 0 && !data.readAnimations(file, header, animations)) {
        logMessage("Could load IQM animation for %s", path);
        return false;
    }
    return true;
}

bool IqmReader::loadAnimations(const char* path) {
    std::vector<uint8_t> file;
    IqmHeader header;
    if (!readFile(path, true, file, header)) return false;
    if (header.numAnims > 0 && !data.readAnimations(file, header, animations)) {
        logMessage("Could load IQM animation for %s", path);
        return false;
    }
    return true;
}

void IqmReader::animate(Mesh& mesh, float time, const AnimationInfo* animation,
                        const AnimationInfo* previousAnimation, float blendWeight) {
    // Clamped as the mesh clamps its own count: 70000 vertices in the file compare as 65535, so a
    // filled mesh is not filled again on every call.
    size_t vertices = Mesh::clampCount(data.vertexCount());
    if (mesh.vertexCount() != vertices) {
        mesh.resize(vertices);
        mesh.setIndices(data.indices());
        mesh.setPositions(data.enginePositions(unitScale));
        mesh.setNormals(data.engineNormals());
        mesh.setTexCoords(data.texCoords());
    }
    if (data.frameCount() == 0) return;
    data.poseSkeleton(time, animation, previousAnimation, blendWeight, unitScale);
    for (uint32_t joint : followedJoints) updateJoint(joint);
    // Straight into the mesh: no copy, and zero normals are mended on the way.
    data.skin(mesh.positions.data(), mesh.normals.data(), std::min(mesh.positions.size(), mesh.normals.size()));
    mesh.markChanged();
}

void IqmReader::updateJoint(uint32_t index) { data.poseJoint(index, unitScale, joints[index]); }
