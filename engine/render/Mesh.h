#pragma once
#include "Material.h"
#include "MathTypes.h"
#include <atomic>
#include <cstdint>
#include <vector>

// Geometry in main memory, drawn by a MeshRenderer. Every array holds at most
// kMaxElements elements; data beyond is dropped. Renderers keep a copy in GPU buffers
// and upload again only when the revision moves: the setters move it, and code that
// writes the arrays directly calls markChanged() afterwards.
class Mesh {
public:
    static constexpr size_t kMaxElements = 65535;

    Mesh() = default;
    // Copies every array and takes one more user of the source's material.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    virtual ~Mesh();

    // Hands the caller's user of `handle` over to the mesh.
    void setMaterial(const MaterialHandle& handle);
    // A material no cache counts (the old handle is not released).
    void setMaterialObject(Material* object);
    void clear();

    // Write `count` elements from element `at` (-1 appends); the array first becomes
    // min(at + count, kMaxElements) long.
    void setPositions(const vec3* data, size_t count, int32_t at = -1);
    void setTexCoords(const vec2* data, size_t count, int32_t at = -1);
    void setNormals(const vec3* data, size_t count, int32_t at = -1);
    void setExtra(const vec3* data, size_t count, int32_t at = -1);
    void setIndices(const uint32_t* data, size_t count, int32_t at = -1);
    void setPositions(const std::vector<vec3>& data) { setPositions(data.data(), data.size(), 0); }
    void setTexCoords(const std::vector<vec2>& data) { setTexCoords(data.data(), data.size(), 0); }
    void setNormals(const std::vector<vec3>& data) { setNormals(data.data(), data.size(), 0); }
    void setExtra(const std::vector<vec3>& data) { setExtra(data.data(), data.size(), 0); }
    void setIndices(const std::vector<uint32_t>& data) { setIndices(data.data(), data.size(), 0); }

    // A different vertex count resets every vertex to the origin, uv 0, normal up.
    void resize(size_t count);
    void resizeIndices(size_t count);
    // Appends a convex polygon as a triangle fan.
    void addPolygon(const std::vector<vec3>& points, const std::vector<vec2>& uvs, const std::vector<vec3>& normalsIn);
    // Zero normals would light nothing; they become straight up.
    void fixNormals();

    void markChanged() { revisionNumber = nextRevision(); }
    // Unique across every mesh, so a mesh built where a freed one lived never looks
    // like the one a renderer uploaded.
    uint64_t revision() const { return revisionNumber; }

    size_t vertexCount() const { return clampCount(positions.size()); }
    size_t indexCount() const { return clampCount(indices.size()); }
    static size_t clampCount(size_t n) { return n < kMaxElements ? n : kMaxElements; }

    MaterialHandle material;
    std::vector<vec3> positions;
    std::vector<vec2> texCoords;
    std::vector<vec3> extra;
    std::vector<vec3> normals;
    std::vector<uint32_t> indices;

private:
    static uint64_t nextRevision();
    template <typename V>
    void writeElements(std::vector<V>& array, const V* data, size_t count, int32_t at);

    uint64_t revisionNumber = nextRevision();
};
