#pragma once
#include "CacheMap.h"
#include "MathTypes.h"
#include "Shader.h"
#include "Texture.h"
#include <memory>

// What a mesh is drawn with: a shader, at most one texture and a colour. Shared
// through the material cache by texture name and shader name.
class Material {
public:
    void setShader(const char* name);
    // For shaders outside the table (the built-in ones).
    void setShaderObject(Shader* object);
    // A null or empty shader name keeps the current shader.
    void setTextureAndShader(const char* textureName, const char* shaderName);
    // Makes pass `index` current with the texture on unit 0; null when there is no such pass.
    const ShaderPass* bindPass(uint8_t index);
    GLuint textureId() const { return texture ? texture->id : 0; }

    uint16_t key = 0;
    uint16_t shaderHash = 0;
    uint16_t textureHash = 0;
    vec3 colour{1.0f};
    Shader* shader = nullptr;
    std::unique_ptr<Texture> texture;

private:
    void updateKey() { key = uint16_t(textureHash + shaderHash); }
};

using MaterialHandle = CacheHandle<Material>;

constexpr const char* kStandardMaterialShader = "mats/standard.dsh";

CacheMap<Material>& materialCache();
// The shared material for this texture and shader; the caller holds one user.
MaterialHandle getMaterial(const char* textureName, const char* shaderName = kStandardMaterialShader);
// One more user of the material behind `handle`.
MaterialHandle findMaterial(const MaterialHandle& handle);
bool releaseMaterial(const MaterialHandle& handle);
