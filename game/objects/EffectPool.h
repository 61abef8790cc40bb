#pragma once
#include "EffectType.h"
#include "FXEntity.h"
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Every effect type has a fixed ring of instances, made on the type's first spawn and
// reused for the rest of the run: a spawn takes the next instance in turn, the oldest,
// even when it still plays.
class EffectPool {
public:
    // The process-wide pool. It is never deleted: effects live to the end of the run.
    static EffectPool& get();

    FXEntity* spawn(Entity* source, uint8_t type, vec3 offset);
    // The instance at the type's cursor (the pool is made on first use); null for an
    // unknown type.
    FXEntity* next(uint8_t type);
    // Pauses every effect still playing (a map is left).
    void deactivateAll();
    // Pauses every effect and takes it out of its scene (the scene is about to end).
    void withdrawAll();
    static uint16_t poolSize(uint8_t type);

    // Stands as the owner of every pooled effect.
    Entity holder;
    // Every effect spawned at least once, in order of first spawn.
    std::vector<FXEntity*> effects;

private:
    EffectPool() = default;

    struct Ring {
        std::vector<std::unique_ptr<FXEntity>> slots;
        uint16_t cursor = 0;
    };
    std::array<Ring, EffectType::kLast + 1> rings;
};

// The effect of `type` fired from `source` at the source's position plus `offset`;
// null for a type outside 1-20.
FXEntity* spawnEffect(Entity* source, uint8_t type, vec3 offset);
void deactivateAllEffects();
