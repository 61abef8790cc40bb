#pragma once
#include "MathTypes.h"
#include "Mesh.h"
#include <epoxy/gl.h>

// Draws one mesh at a time and runs the material's passes with the standard uniforms.
// The mesh's arrays live in GPU buffers, uploaded and checked again only when the
// mesh's revision moves or the renderer is handed a different mesh.
class MeshRenderer {
public:
    enum Projection : int32_t { kWorld = 0, kInterface = 1 };
    static constexpr int kSlots = 5;
    static constexpr int kIndexSlot = 4;
    static constexpr GLuint kNoBuffer = 0xFFFFFFFF;

    MeshRenderer();
    // A copy starts without GL buffers of its own: sharing the names would let one
    // renderer delete buffers the other still draws from.
    MeshRenderer(const MeshRenderer& other);
    MeshRenderer& operator=(const MeshRenderer& other);
    virtual ~MeshRenderer();

    void draw(const Mesh& drawn, const mat4& modelMatrix);
    void setProjection(int32_t mode) { projection = mode; }
    // The view and projection this renderer's draws go through now.
    mat4 viewProjection() const;
    // How many times the buffers were filled, for tests and benchmarks.
    uint64_t uploadCount() const { return uploads; }

    int32_t projection = kWorld;
    vec3 tint{1.0f};
    mat4 model{1.0f};
    const Mesh* mesh = nullptr;

private:
    void drawNow();
    void uploadMesh();
    void deleteBuffers();
    void upload(GLenum target, int slot, uint32_t bytes, const void* data);
    // Uploads a vertex array for attribute `slot` when it covers every vertex.
    template <typename V>
    void uploadAttribute(int slot, const std::vector<V>& array);
    void bindAttributes() const;

    GLuint buffers[kSlots];
    uint32_t bufferSizes[kSlots];
    GLint components[kSlots] = {};
    uint64_t uploadedRevision = 0;
    size_t vertices = 0;
    size_t indexCount = 0;
    bool drawable = false;
    uint64_t uploads = 0;
};
