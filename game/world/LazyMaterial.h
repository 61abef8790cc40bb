#pragma once

class Model3D;

// A model's texture and shader, given to the model on its first draw: loading a texture
// needs a GL context, which exists surely only once something draws.
class LazyMaterial {
public:
    void set(const char* textureName, const char* shaderName);
    // Gives the model its material when one waits.
    void applyTo(Model3D& model);

private:
    const char* texture = nullptr;
    const char* shader = nullptr;
    bool pending = false;
};
