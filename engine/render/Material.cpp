/*
 * Gives a material its texture and shader and shares materials through one cache. Names are
 * reduced to 16-bit hashes, which let a material skip loading what it already has and, summed,
 * form the cache key. Drawing code then asks for passes by index until it gets null.
 */
#include "Material.h"
#include "ShaderTable.h"
#include "core/NameHash.h"

void Material::setShader(const char* name) {
    uint16_t hash = nameHash(name);
    if (hash != shaderHash) {
        shader = &getShader(name);
        shaderHash = hash;
    }
    updateKey();
}

// Clearing the hash makes a later setShader look its shader up again, unless that name hashes to
// 0.
void Material::setShaderObject(Shader* object) {
    shader = object;
    shaderHash = 0;
    updateKey();
}

void Material::setTextureAndShader(const char* textureName, const char* shaderName) {
    if (shaderName && *shaderName) setShader(shaderName);
    uint16_t hash = nameHash(textureName);
    if (hash != textureHash) {
        texture = std::make_unique<Texture>();
        loadTexture(*texture, textureName);
        textureHash = hash;
    }
    updateKey();
}

const ShaderPass* Material::bindPass(uint8_t index) {
    const ShaderPass* pass = shader ? shader->pass(index) : nullptr;
    if (!pass) return nullptr;
    glUseProgram(pass->program);
    // A location of -1 means the program has no such uniform. Without a texture, unit 0 keeps its
    // earlier binding.
    if (textureId() && pass->locSampler != -1) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textureId());
        glUniform1i(pass->locSampler, 0);
    }
    return pass;
}

CacheMap<Material>& materialCache() {
    static CacheMap<Material> cache(true);
    return cache;
}

MaterialHandle getMaterial(const char* textureName, const char* shaderName) {
    if (!shaderName) shaderName = kStandardMaterialShader;
    // Must match updateKey, including the wrap at 16 bits: 0xF000 + 0x2000 gives 0x1000.
    uint16_t key = uint16_t(nameHash(textureName) + nameHash(shaderName));
    MaterialHandle handle = materialCache().get(key);
    if (handle.valid()) return handle;
    Material* material = new Material();
    material->setTextureAndShader(textureName, shaderName);
    material->key = key;
    materialCache().add(key, material);
    return materialCache().get(key);
}

MaterialHandle findMaterial(const MaterialHandle& handle) { return materialCache().get(handle.key); }

bool releaseMaterial(const MaterialHandle& handle) { return materialCache().release(handle); }
