/*
 * Holds a material request and hands it to a model once for each set.
 */
#include "LazyMaterial.h"
#include "render/Model3D.h"

void LazyMaterial::set(const char* textureName, const char* shaderName) {
    // Just the pointers are kept, so both strings must outlive the next applyTo.
    texture = textureName;
    shader = shaderName;
    pending = true;
}

void LazyMaterial::applyTo(Model3D& model) {
    if (!pending) return;
    pending = false;
    model.setMaterial(texture, shader);
}
