/*
 * Draws a mesh through OpenGL, with its arrays copied into one buffer per attribute and one for
 * the indices. draw remembers the mesh and calls drawNow, which uploads again if the revision has
 * moved and then runs each pass of the material with its uniforms and attributes. The buffers
 * belong to one renderer and are deleted with it or when it turns to another mesh. viewProjection
 * picks the camera, overhead or interface view, and can be asked for without a mesh.
 */
#include "MeshRenderer.h"
#include "core/FrameClock.h"
#include "core/GraphicsContext.h"
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {
// The flat overhead view of the ortho post modes, also sent to every pass as MSCREEN.
const mat4 kOverheadOrtho = glm::ortho(-11.0f, 11.0f, -5.5f, 9.5f, 0.0f, 100.0f);
// One below the largest uint8_t: with 255 the counter in drawNow would wrap to 0 and the loop
// condition would always hold.
constexpr uint8_t kLastPass = 254;

bool indicesInRange(const std::vector<uint32_t>& indices, size_t count, size_t vertices) {
    for (size_t i = 0; i < count; ++i)
        if (indices[i] >= vertices) return false;
    return true;
}
}  // namespace

MeshRenderer::MeshRenderer() {
    for (int i = 0; i < kSlots; ++i) {
        buffers[i] = kNoBuffer;
        bufferSizes[i] = 0;
    }
}

// The default constructor runs first because the assignment deletes every buffer whose slot is not
// kNoBuffer.
MeshRenderer::MeshRenderer(const MeshRenderer& other) : MeshRenderer() { *this = other; }

MeshRenderer& MeshRenderer::operator=(const MeshRenderer& other) {
    if (this == &other) return *this;
    deleteBuffers();
    // Buffer names are not copied, since two renderers would then delete the same ones. This one
    // draws nothing until draw() gives it a mesh, and then uploads afresh.
    mesh = nullptr;
    uploadedRevision = 0;
    projection = other.projection;
    tint = other.tint;
    model = other.model;
    return *this;
}

MeshRenderer::~MeshRenderer() { deleteBuffers(); }

void MeshRenderer::deleteBuffers() {
    for (int i = 0; i < kSlots; ++i) {
        if (buffers[i] != kNoBuffer) glDeleteBuffers(1, &buffers[i]);
        buffers[i] = kNoBuffer;
        bufferSizes[i] = 0;
        components[i] = 0;
    }
}

void MeshRenderer::draw(const Mesh& drawn, const mat4& modelMatrix) {
    model = modelMatrix;
    if (mesh != &drawn) {
        deleteBuffers();
        mesh = &drawn;
        // Mesh revisions start at 1, so 0 forces an upload in drawNow.
        uploadedRevision = 0;
    }
    drawNow();
}

void MeshRenderer::upload(GLenum target, int slot, uint32_t bytes, const void* data) {
    // 100 positions of 12 bytes make 1200; while that size holds, the same buffer is refilled, and
    // another size replaces it.
    if (bytes != bufferSizes[slot]) {
        if (buffers[slot] != kNoBuffer) glDeleteBuffers(1, &buffers[slot]);
        bufferSizes[slot] = bytes;
        buffers[slot] = kNoBuffer;
        if (bytes) glGenBuffers(1, &buffers[slot]);
    }
    if (!bytes) return;
    glBindBuffer(target, buffers[slot]);
    glBufferData(target, GLsizeiptr(bytes), data, GL_STATIC_DRAW);
}

template <typename V>
void MeshRenderer::uploadAttribute(int slot, const std::vector<V>& array) {
    size_t count = Mesh::clampCount(array.size());
    // A shorter array would make GL read past the end of its buffer; the attribute
    // then keeps its constant default instead.
    components[slot] = count == 0 || count < vertices ? 0 : V::length();
    if (components[slot]) upload(GL_ARRAY_BUFFER, slot, uint32_t(count * sizeof(V)), array.data());
}

void MeshRenderer::uploadMesh() {
    vertices = mesh->vertexCount();
    indexCount = mesh->indexCount();
    // Noted even when the mesh is refused below, so its indices are not scanned on every draw.
    uploadedRevision = mesh->revision();
    ++uploads;
    // Indices to vertices that do not exist would make GL read outside the buffers.
    drawable = vertices != 0 && indicesInRange(mesh->indices, indexCount, vertices);
    if (!drawable) return;
    uploadAttribute(0, mesh->positions);
    uploadAttribute(1, mesh->texCoords);
    uploadAttribute(2, mesh->normals);
    uploadAttribute(3, mesh->extra);
    if (indexCount)
        upload(GL_ELEMENT_ARRAY_BUFFER, kIndexSlot, uint32_t(indexCount * sizeof(uint32_t)), mesh->indices.data());
}

void MeshRenderer::bindAttributes() const {
    for (int slot = 0; slot < kIndexSlot; ++slot) {
        if (!components[slot]) continue;
        glEnableVertexAttribArray(GLuint(slot));
        // glVertexAttribPointer records the buffer bound at the time of the call, so the bind has
        // to come first.
        glBindBuffer(GL_ARRAY_BUFFER, buffers[slot]);
        glVertexAttribPointer(GLuint(slot), components[slot], GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    if (indexCount) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[kIndexSlot]);
}

mat4 MeshRenderer::viewProjection() const {
    const GraphicsContext* graphics = GraphicsContext::instance();
    if (!graphics) return mat4(1.0f);
    // Tested before the ortho mode, so interface meshes ignore both that mode and the view matrix.
    if (projection == kInterface) return graphics->uiMatrix;
    if (graphics->isOrthoMode()) return kOverheadOrtho * graphics->viewMatrix;
    return graphics->projectionMatrix * graphics->viewMatrix;
}

void MeshRenderer::drawNow() {
    GraphicsContext* graphics = GraphicsContext::instance();
    if (!graphics || !mesh) return;
    Material* material = mesh->material.instance ? mesh->material.instance : graphics->defaultMaterial.get();
    if (!material) return;
    if (mesh->revision() != uploadedRevision) uploadMesh();

    const mat4 mvp = viewProjection() * model;
    const mat4 screen = kOverheadOrtho * graphics->viewMatrix * model;
    const vec2 resolution(float(graphics->renderWidth), float(graphics->renderHeight));
    const vec3 colour = material->colour * tint;
    if (indexCount && !drawable) return;

    for (uint8_t i = 0; i <= kLastPass; ++i) {
        // Comes before the uniforms because glUniform calls write to the program that is current.
        const ShaderPass* pass = material->bindPass(i);
        if (!pass) break;
        if (pass->mode != graphics->depthMode) graphics->setDepthMode(pass->mode);
        if (pass->locMvp != -1) glUniformMatrix4fv(pass->locMvp, 1, GL_FALSE, glm::value_ptr(mvp));
        if (pass->locScreen != -1) glUniformMatrix4fv(pass->locScreen, 1, GL_FALSE, glm::value_ptr(screen));
        if (pass->locTime != -1) glUniform1f(pass->locTime, float(FrameClock::programTicks()) / 1000.0f);
        if (pass->locColor != -1) glUniform3fv(pass->locColor, 1, glm::value_ptr(colour));
        if (pass->locResolution != -1) glUniform2fv(pass->locResolution, 1, glm::value_ptr(resolution));

        // Reached only by a mesh with neither indices nor vertices: its first pass is bound and
        // the uniforms are set, but nothing is drawn.
        if (!drawable) return;
        bindAttributes();
        if (indexCount)
            glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, nullptr);
        else
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices));
        // Enabled arrays outlast the draw call; left on, they would make a later mesh that lacks
        // an attribute read this mesh's buffer instead of the constant.
        for (GLuint a = 0; a < kIndexSlot; ++a) glDisableVertexAttribArray(a);
    }
}
