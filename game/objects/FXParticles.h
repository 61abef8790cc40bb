#pragma once
#include "FXEntity.h"
#include "Particle.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"
#include "render/ShaderPass.h"
#include <vector>

// A burst of camera-facing quads that fly out, spin and grow or shrink.
class FXParticles : public FXEntity {
public:
    // What one kind of burst looks and sounds like.
    struct Look {
        uint8_t count;
        const char* texture;
        float maxSpin;
        float speed;
        float growth;
        float startSize;
        float lifetime;
        vec3 drift;
        uint8_t damage;
        // On every firing: a camera shake and a sound at the effect (none when null).
        float shake = 0.0f;
        const char* sound = nullptr;
        float volume = 0.0f;
        // Falling bursts lower their drift as they go.
        bool falls = false;
        uint8_t renderMode = kRenderDepthless;
    };

    explicit FXParticles(const Look& look);
    void start() override;
    void resume() override;
    void update(float dt) override;
    void render() override;

    const Look& look;
    uint8_t count;
    float maxSpin;
    float speed;
    float growth;
    float startSize;
    vec3 drift;
    std::vector<Particle> particles;
    Mesh mesh;
    MeshRenderer renderer;
    uint8_t renderMode;

private:
    bool materialSet = false;
};
