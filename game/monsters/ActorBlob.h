#pragma once
#include "actors/Actor.h"

// A slime that charges like a chicken; what it touches loses the item in its hand.
class ActorBlob : public Actor {
public:
    static constexpr int32_t kClassNumber = 62;

    explicit ActorBlob(int32_t classNumber = kClassNumber);
    void loadModel() override;
    void loadStepSounds() override;
    virtual void setupAI();
    bool attack(MapEntity* victim, uint8_t damage, float force) override;
};
