#pragma once
#include "Material.h"
#include "Mesh.h"
#include "MeshRenderer.h"
#include "scene/Entity.h"

// A flat picture on the interface layers: a rectangle of a texture (the whole image
// or one cell of a sheet) with a size, a pivot and a colour.
class Sprite : public Entity {
public:
    Sprite();
    ~Sprite() override;
    void render() override;

    // The picture with the interface shader.
    void setImage(const char* textureName);
    // One more user of the material behind `handle`.
    void setMaterialHandle(const MaterialHandle& handle);
    void setUv(float top, float right, float bottom, float left);
    // 0 columns or rows count as 1.
    void setCell(uint8_t column, uint8_t row, uint8_t columns, uint8_t rows);
    void setCellIndex(uint8_t index, uint8_t columns, uint8_t rows);
    void setSize(float w, float h);
    // Each component is held within 0-1.
    void setPivot(vec2 p);
    void setColour(vec3 c);
    // The texture's size in pixels; (0, 0) without one.
    vec2 textureSize() const;

    MaterialHandle material;
    Mesh mesh;
    MeshRenderer renderer;
    uint8_t dirty = 0;
    float vTop = 0.0f;
    float uRight = 1.0f;
    float vBottom = 1.0f;
    float uLeft = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    vec2 pivot{0.0f};
    vec3 colour{1.0f};

private:
    void apply(const MaterialHandle& handle);
    void buildQuad();
};
