#pragma once
#include "Prop.h"

// A ball of lava that leaps out of its pool towards the player, lands as a burning puddle
// that shrinks away, and leaps again after a while.
class PropLavaBall : public Prop {
public:
    static constexpr int32_t kClass = 58;

    PropLavaBall() : Prop(kClass) {}
    void start() override;
    void resume() override;
    void update(float dt) override;
    void onCollide(Entity* other) override;

    void launch();
    bool isWaiting() const { return waitTime > 0.0f; }

    float elapsed = 0.0f;
    float flightTime = 3.0f;
    float waitTime = 0.0f;
    vec3 landingPoint{0.0f};
    float groundY = 0.0f;
    vec3 spinAxis{0.0f, 1.0f, 0.0f};
    bool landed = false;

private:
    void hide(float wait);
};
