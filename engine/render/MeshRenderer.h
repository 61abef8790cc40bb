#pragma once
#include "MathTypes.h"
#include "Mesh.h"
#include <epoxy/gl.h>

// Draws one mesh at a time: re-uploads its arrays on every draw and pass and runs the
// material's passes with the standard uniforms.
class MeshRenderer {
public:
    enum Projection : int32_t { kWorld = 0, kInterface = 1 };
    static constexpr int kSlots = 5;
    static constexpr GLuint kNoBuffer = 0xFFFFFFFF;

    MeshRenderer();
    // A copy starts without GL buffers of its own: sharing the names would let one
    // renderer delete buffers the other still draws from.
    MeshRenderer(const MeshRenderer& other);
    MeshRenderer& operator=(const MeshRenderer& other);
    virtual ~MeshRenderer();

    void draw(const Mesh& drawn, const mat4& modelMatrix);
    void setProjection(int32_t mode) { projection = mode; }

    int32_t projection = kWorld;
    GLuint buffers[kSlots];
    uint32_t bufferSizes[kSlots];
    vec3 tint{1.0f};
    mat4 model{1.0f};
    const Mesh* mesh = nullptr;

private:
    void drawNow();
    void deleteBuffers();
    void upload(GLenum target, int slot, uint32_t bytes, const void* data);
    // Uploads a vertex array for attribute `slot` when it covers every vertex.
    template <typename V>
    void uploadAttribute(int slot, const std::vector<V>& array, size_t vertices);
};
