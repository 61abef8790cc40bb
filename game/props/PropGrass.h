#pragma once
#include "Prop.h"
#include "world/MapStr.h"

// A tuft of grass that sways; any strike cuts it away, sometimes with a heart or chicken.
class PropGrass : public Prop {
public:
    static constexpr int32_t kClass = 21;

    PropGrass() : Prop(kClass) {}
    void start() override;
    void update(float dt) override;
    void render() override;
    bool takeHit(Entity* source, float amount, float force) override;

    quat baseRotation{vec3(0.0f)};
    float swayTime = 0.0f;
    float swayFrequency = 0.0f;
    float tint = 0.0f;

private:
    MapPath texture;
};
