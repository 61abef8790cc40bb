#pragma once
#include "actors/Actor.h"

// A bird that perches in an enemy tree and dives at the target the tree gives it, then
// climbs away and flies home. At most two birds dive at once.
class ActorBird : public Actor {
public:
    static constexpr int32_t kClassNumber = 61;
    enum Mode : uint32_t { kPerch = 0, kDive = 1, kClimb = 2, kReturn = 3 };

    explicit ActorBird(int32_t classNumber = kClassNumber);
    void loadModel() override;
    void update(float dt) override;
    vec3 wantedVelocity(float dt) override;

    uint32_t birdMode = kPerch;
    float birdModeTime = 0.0f;
    vec3 birdGoal{0.0f};
    vec3 diveDirection{0.0f};
    float diveDistance = 0.0f;

private:
    uint32_t stepMode();
    uint32_t perch();
    uint32_t dive();
    uint32_t pullUp();
    // Aims the dive at `goal`.
    void aimAt(vec3 goal);
};
