#pragma once
#include "FXEntity.h"

// The invisible hit box of a melee blow, a little in front of the striker: whatever it
// touches is attacked by the striker.
class FXStrikeEntity : public FXEntity {
public:
    struct Look {
        vec3 size;
        vec3 offset;
        // The box sits this far along the striker's forward direction.
        float reach;
        uint8_t damage;
        float force;
        // With more than one variant the sound name holds a %d for 1 … variants.
        const char* sound;
        uint8_t variants;
        float volume;
    };

    explicit FXStrikeEntity(const Look& look);
    void start() override;
    void resume() override;
    void fire(Entity* from) override;
    void onHit(Entity* other) override;

    const Look& look;
};
