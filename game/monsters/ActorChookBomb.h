#pragma once
#include "ActorChook.h"

// A chicken with a fuse: lit when it starts its attack, it blinks faster as the fuse
// burns down and explodes at the end, or at once when it is struck or touches the player.
class ActorChookBomb : public ActorChook {
public:
    static constexpr int32_t kClassNumber = 57;
    static constexpr float kFuseTime = 4.0f;
    static constexpr const char* kNormalTexture = "models/chookbomb.png";
    static constexpr const char* kFlashTexture = "models/chook2.png";

    ActorChookBomb();
    void loadModel() override;
    void update(float dt) override;
    void onCollide(Entity* other) override;
    bool takeHit(Entity* source, float amount, float force) override;

    float fuse = 0.0f;
    // Which texture shows: the flash one while true.
    bool flashing = false;

private:
    void explode();
    void showFlash(bool on);
};
