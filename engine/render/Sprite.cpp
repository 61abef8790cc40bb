/*
 * Draws a textured rectangle for the interface. Texture coordinates and colour live in the mesh,
 * so their setters mark it dirty and render rebuilds those arrays before drawing. Size, pivot,
 * position, scale and rotation go into the matrix, so changing them leaves the mesh alone.
 * Choosing an image or material resets the coordinates to the whole texture, so pick a cell
 * afterwards.
 */
#include "Sprite.h"
#include "Transform.h"
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr const char* kInterfaceShader = "shaders/ui.dsh";
// Keeps nearest sampling inside the cell, away from its neighbours on the sheet.
constexpr float kUvInset = 0.001f;
constexpr int16_t kInterfaceLayer = 100;
} // namespace

Sprite::Sprite() { layer = kInterfaceLayer; }

Sprite::~Sprite() { releaseMaterial(material); }

void Sprite::setImage(const char* textureName) {
    releaseMaterial(material);
    material = getMaterial(textureName, kInterfaceShader);
    apply(material);
}

void Sprite::setMaterialHandle(const MaterialHandle& handle) {
    releaseMaterial(material);
    material = findMaterial(handle);
    apply(material);
}

void Sprite::apply(const MaterialHandle& handle) {
    // The mesh counts as a user of its own.
    mesh.setMaterial(findMaterial(handle));
    renderer.setProjection(MeshRenderer::kInterface);
    setUv(0.0f, 1.0f, 1.0f, 0.0f);
}

void Sprite::setUv(float top, float right, float bottom, float left) {
    vTop = top;
    uRight = right;
    vBottom = bottom;
    uLeft = left;
    dirty = 1;
}

// Column 1, row 0 of a 4 by 2 sheet gives top 0, right 0.5, bottom 0.5 and left 0.25. A count of
// zero is taken as 1 to avoid dividing by it.
void Sprite::setCell(uint8_t column, uint8_t row, uint8_t columns, uint8_t rows) {
    const float c = columns ? columns : 1, r = rows ? rows : 1;
    setUv(row / r, (column + 1) / c, (row + 1) / r, column / c);
}

// Cells count along each row first: index 5 with 4 columns is column 1, row 1.
void Sprite::setCellIndex(uint8_t index, uint8_t columns, uint8_t rows) {
    const uint8_t c = columns ? columns : 1;
    setCell(uint8_t(index % c), uint8_t(index / c), columns, rows);
}

void Sprite::setSize(float w, float h) {
    width = w;
    height = h;
}

// The pivot is a fraction of the size, so (0.5, 0.5) is the centre at any width and height.
void Sprite::setPivot(vec2 p) { pivot = vec2(clamp01(p.x), clamp01(p.y)); }

void Sprite::setColour(vec3 c) {
    colour = c;
    dirty = 1;
}

// Zero without a material or texture, so check before dividing by it.
vec2 Sprite::textureSize() const {
    const Texture* texture = material.valid() ? material.instance->texture.get() : nullptr;
    return texture ? vec2(texture->width, texture->height) : vec2(0.0f);
}

void Sprite::buildQuad() {
    // Corners and indices never change, so they are set once, on a unit square that render
    // stretches to size.
    if (mesh.vertexCount() != 4) {
        mesh.resize(4);
        mesh.resizeIndices(6);
        const vec3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        // Two triangles share the diagonal from corner 1 to corner 3.
        const uint32_t quad[6] = {0, 1, 3, 1, 2, 3};
        mesh.setPositions(corners, 4, 0);
        mesh.setIndices(quad, 6, 0);
    }
    // Same order as the corners. A cell from 0.25 to 0.5 is sampled from 0.251 to 0.499.
    const vec2 uvs[4] = {{uLeft + kUvInset, vTop + kUvInset},
                         {uRight - kUvInset, vTop + kUvInset},
                         {uRight - kUvInset, vBottom - kUvInset},
                         {uLeft + kUvInset, vBottom - kUvInset}};
    const vec3 colours[4] = {colour, colour, colour, colour};
    mesh.setTexCoords(uvs, 4, 0);
    mesh.setExtra(colours, 4, 0);
    dirty = 0;
}

void Sprite::render() {
    if (dirty) buildQuad();
    // Applied right to left: stretch, shift by the pivot, then place. A width of 40 with pivot 0.5
    // spans -20 to 20, so rotation and scale act about the pivot.
    const mat4 model = Transform{position, scale, rotation}.matrix() *
                       glm::translate(mat4(1.0f), vec3(-pivot.x * width, -pivot.y * height, 0.0f)) *
                       glm::scale(mat4(1.0f), vec3(width, height, 1.0f));
    renderer.draw(mesh, model);
}
