/*
 * Keeps a mesh's arrays, their revision and its hold on a material. The array setters go through
 * writeElements, which sizes the array, copies the data and moves the revision if anything
 * differs; a renderer compares that revision to decide on an upload. Normals get an extra step
 * that turns zero vectors into straight up. Copying a mesh takes another user of a valid material,
 * while setMaterial and the destructor release the one held.
 */
#include "Mesh.h"
#include <algorithm>

namespace {
void fixNormal(vec3& normal) {
    if (normal == vec3(0.0f)) normal = vec3(0.0f, 1.0f, 0.0f);
}
}  // namespace

// The counter is raised before it is returned, so the first revision is 1 and a renderer can use 0
// for "nothing uploaded". It is atomic so that meshes changed on different threads still get
// distinct numbers.
uint64_t Mesh::nextRevision() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

// Sprites write the same corners every frame: unchanged data keeps the revision, so
// their buffers are not uploaded again.
template <typename V>
void Mesh::writeElements(std::vector<V>& array, const V* data, size_t count, int32_t at) {
    // A write also sets where the array ends: with 10 elements, writing 3 at position 2 leaves 5.
    // Near the limit, 10 elements at 65530 end at 65535, so 5 are copied. Null data only resizes.
    size_t start = at < 0 ? array.size() : size_t(at);
    size_t end = std::min(start + count, Mesh::kMaxElements);
    bool changed = end != array.size();
    if (changed) array.resize(end);
    if (data && start < end) {
        auto first = array.begin() + std::ptrdiff_t(start);
        if (!changed) changed = !std::equal(data, data + (end - start), first);
        if (changed) std::copy(data, data + (end - start), first);
    }
    if (changed) markChanged();
}

Mesh::Mesh(const Mesh& other) { *this = other; }

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    positions = other.positions;
    texCoords = other.texCoords;
    extra = other.extra;
    normals = other.normals;
    indices = other.indices;
    fixNormals();
    markChanged();
    // findMaterial runs before setMaterial releases the old handle, so a material that both meshes
    // share keeps a user throughout.
    setMaterial(other.material.valid() ? findMaterial(other.material) : MaterialHandle{});
    return *this;
}

Mesh::~Mesh() {
    releaseMaterial(material);
    clear();
}

void Mesh::setMaterial(const MaterialHandle& handle) {
    releaseMaterial(material);
    material = handle;
}

void Mesh::setMaterialObject(Material* object) { material = MaterialHandle{object, 0}; }

void Mesh::clear() {
    positions.clear();
    texCoords.clear();
    extra.clear();
    normals.clear();
    indices.clear();
    markChanged();
}

void Mesh::setPositions(const vec3* data, size_t count, int32_t at) { writeElements(positions, data, count, at); }
void Mesh::setTexCoords(const vec2* data, size_t count, int32_t at) { writeElements(texCoords, data, count, at); }
void Mesh::setExtra(const vec3* data, size_t count, int32_t at) { writeElements(extra, data, count, at); }
void Mesh::setIndices(const uint32_t* data, size_t count, int32_t at) { writeElements(indices, data, count, at); }

void Mesh::setNormals(const vec3* data, size_t count, int32_t at) {
    writeElements(normals, data, count, at);
    fixNormals();
}

void Mesh::resize(size_t count) {
    count = clampCount(count);
    if (count == positions.size()) return;
    positions.assign(count, vec3(0.0f));
    texCoords.assign(count, vec2(0.0f));
    normals.assign(count, vec3(0.0f, 1.0f, 0.0f));
    markChanged();
}

void Mesh::resizeIndices(size_t count) {
    count = clampCount(count);
    if (count == indices.size()) return;
    indices.resize(count);
    markChanged();
}

void Mesh::addPolygon(const std::vector<vec3>& points, const std::vector<vec2>& uvs,
                      const std::vector<vec3>& normalsIn) {
    size_t n = points.size();
    size_t base = positions.size();
    // A polygon that does not fit whole would leave indices to vertices that were dropped.
    if (base + n > kMaxElements || indices.size() + (n > 2 ? (n - 2) * 3 : 0) > kMaxElements) return;
    // Indices count from the old vertex count: base 10 with 5 points gives (10, 11, 12), (10, 12,
    // 13) and (10, 13, 14). Fewer than three points add vertices but no triangle.
    for (size_t i = 0; i + 2 < n; ++i) {
        const uint32_t fan[3] = {uint32_t(base), uint32_t(base + i + 1), uint32_t(base + i + 2)};
        setIndices(fan, 3);
    }
    // Short uv or normal lists are padded, so every vertex has all three.
    std::vector<vec2> uv(uvs.begin(), uvs.begin() + std::ptrdiff_t(std::min(uvs.size(), n)));
    std::vector<vec3> normal(normalsIn.begin(), normalsIn.begin() + std::ptrdiff_t(std::min(normalsIn.size(), n)));
    uv.resize(n, vec2(0.0f));
    normal.resize(n, vec3(0.0f));
    // Only the new normals need fixing; a full pass per polygon would make building a
    // large mesh quadratic.
    for (vec3& v : normal) fixNormal(v);
    // Written at `base` rather than appended, so that the new uvs and normals line up with their
    // positions even if those arrays had another length.
    setPositions(points.data(), n, int32_t(base));
    setTexCoords(uv.data(), n, int32_t(base));
    writeElements(normals, normal.data(), n, int32_t(base));
}

void Mesh::fixNormals() {
    for (vec3& n : normals) {
        if (n != vec3(0.0f)) continue;
        fixNormal(n);
        markChanged();
    }
}
