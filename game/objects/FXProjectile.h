#pragma once
#include "FXEntity.h"

class TileMap;

// A spinning model that flies straight ahead until it strikes something or a wall,
// where it leaves its impact effect.
class FXProjectile : public FXEntity {
public:
    struct Look {
        const char* model;
        const char* texture;
        const char* sound;
        uint8_t damage;
        uint8_t impact;  // effect type left where it strikes
    };

    explicit FXProjectile(const Look& look);
    void start() override;
    void resume() override;
    void update(float dt) override;
    void onCollide(Entity* other) override;

    const Look& look;
    // The ground it flies over, when its source stood on a tile map.
    EntityRef<TileMap> map;

private:
    // Leaves the impact effect there; `struck` (or null, for a wall) is spared its blast.
    void impactAt(vec3 where, Entity* struck);
};
