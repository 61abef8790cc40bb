#pragma once
#include "render/Material.h"
#include "render/Model3D.h"
#include "world/MapEntity.h"
#include <limits>

// A pressure switch: on while anything solid rests on it, off a moment after the last
// thing leaves. Its state is the map flag of its own id, which gates and blocks follow.
class PropSwitch : public MapEntity {
public:
    static constexpr int32_t kClass = 4;
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    explicit PropSwitch(int32_t classId = kClass) : MapEntity(classId) {}
    void start() override;
    void update(float dt) override;
    void render() override;
    void onCollide(Entity* other) override;

    // The textures are taken on the first draw, when a GL context surely exists; a null
    // offShader uses `shader` for both.
    virtual void setModel(const char* file, const char* onTexture, const char* offTexture, const char* shader,
                          const char* offShader);
    virtual void loadModel();
    // Held on for at least holdTime seconds (kForever: for good).
    virtual void setOn(bool on, float holdTime);
    virtual void updateLook();

    bool isOn() const { return on; }

    MaterialHandle onMaterial;
    MaterialHandle offMaterial;
    Model3D model;
    bool on = false;
    bool latched = false;
    bool squashes = true;
    float holdTimer = 0.0f;

private:
    void applyMaterial();

    const char* textures[2] = {nullptr, nullptr};
    const char* shaders[2] = {nullptr, nullptr};
    bool materialsLoaded = false;
};
