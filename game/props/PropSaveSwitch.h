#pragma once
#include "IUseable.h"
#include "render/Model3D.h"
#include "render/Transform.h"
#include "world/LazyMaterial.h"
#include "world/MapEntity.h"
#include <array>

// The save fire: lighting it makes its map the save point and writes the save. One fire
// per map counts, so the fire is known by its map.
class PropSaveSwitch : public MapEntity, public IUseable {
public:
    static constexpr int32_t kClass = 22;
    static constexpr int kFlames = 3;
    static constexpr int kTexts = 7;

    PropSaveSwitch() : MapEntity(kClass) {}
    void start() override;
    void update(float dt) override;
    void render() override;
    void onCollide(Entity* other) override;

    bool canUse() override { return !lit; }
    void use() override { setLit(true); }

    void setLit(bool on);
    bool isLit() const { return lit; }

    // The next of the fires' messages: the cycle runs on across every fire of the run.
    static const char* nextText();
    static uint8_t textCounter;

    Model3D fireplace;
    Model3D flame;
    LazyMaterial fireplaceMaterial;
    LazyMaterial flameMaterial;
    std::array<Transform, kFlames> flames;
    bool lit = false;
    int16_t saveId = 0;
    float sparkTimer = 0.0f;
    float flickerTime = 0.0f;

private:
    void flicker(float dt);
};
