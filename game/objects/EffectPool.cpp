/*
 * Hands out reusable effect instances by type number. A spawn takes the next slot of the type's
 * ring, places it, fires it and puts it back under the pool's ownership. The effects list gathers
 * each instance once, so the whole set can be paused or detached together.
 */
#include "EffectPool.h"
#include "FXChicken.h"
#include "FXDust.h"
#include "FXElectric.h"
#include "FXElectroBlast.h"
#include "FXEvaporate.h"
#include "FXExplosion.h"
#include "FXFireball.h"
#include "FXGrass.h"
#include "FXHeart.h"
#include "FXIceball.h"
#include "FXLove.h"
#include "FXSmoke.h"
#include "FXSplash.h"
#include "FXSplashLava.h"
#include "FXStep.h"
#include "FXStrikeAxe.h"
#include "FXStrikeKey.h"
#include "FXStrikeSword.h"
#include "FXStrikeUnarmed.h"
#include "FXWoodchip.h"
#include "core/Scene.h"

namespace {
// The ring length of a type and the function that builds one instance.
struct TypeEntry {
    uint16_t size;
    FXEntity* (*make)();
};

// Gives every effect class the same function signature, so the table can hold them side by side.
template <class T>
FXEntity* make() {
    return new T();
}

// Indexed by effect type; 0 is no type.
const TypeEntry kTypes[EffectType::kLast + 1] = {
    {0, nullptr},
    {4, make<FXStrikeSword>},
    {4, make<FXStrikeAxe>},
    {4, make<FXStrikeUnarmed>},
    {4, make<FXFireball>},
    {4, make<FXIceball>},
    {4, make<FXExplosion>},
    {4, make<FXElectroBlast>},
    {4, make<FXEvaporate>},
    {4, make<FXElectric>},
    {4, make<FXStrikeKey>},
    {32, make<FXChicken>},
    {8, make<FXHeart>},
    {4, make<FXLove>},
    {8, make<FXGrass>},
    {8, make<FXWoodchip>},
    {8, make<FXDust>},
    {8, make<FXSmoke>},
    {8, make<FXStep>},
    {3, make<FXSplash>},
    {3, make<FXSplashLava>},
};
}  // namespace

EffectPool& EffectPool::get() {
    static EffectPool* pool = new EffectPool();
    return *pool;
}

// Type 0 reports 0 through its table entry, and numbers past kLast report 0 without reading the
// table.
uint16_t EffectPool::poolSize(uint8_t type) { return type <= EffectType::kLast ? kTypes[type].size : 0; }

FXEntity* EffectPool::next(uint8_t type) {
    // Type 0 has no maker and no slots, so it must stop here, before the null call and the modulo
    // by zero.
    if (type == 0 || type > EffectType::kLast) return nullptr;
    Ring& ring = rings[type];
    if (ring.slots.empty()) {
        ring.slots.reserve(kTypes[type].size);
        for (uint16_t i = 0; i < kTypes[type].size; ++i) ring.slots.emplace_back(kTypes[type].make());
    }
    FXEntity* effect = ring.slots[ring.cursor].get();
    // A ring of 3 hands out slots 0, 1, 2 and then 0 again.
    ring.cursor = uint16_t((ring.cursor + 1) % ring.slots.size());
    return effect;
}

FXEntity* EffectPool::spawn(Entity* source, uint8_t type, vec3 offset) {
    FXEntity* effect = next(type);
    if (!effect) return nullptr;
    // The flag keeps an instance from being listed again when its ring comes round.
    if (!effect->listed) {
        effect->listed = true;
        effects.push_back(effect);
    }
    // Set before fire, so the effect is already in place when fire activates it. Without a source
    // the offset is the world position.
    effect->position = offset + (source ? source->position : vec3(0.0f));
    effect->fire(source);
    // Joining the source's scene named the scene as owner; the pool keeps owning it.
    effect->owner = &holder;
    effect->setActive(true);
    return effect;
}

void EffectPool::deactivateAll() {
    // Effects that are already paused are left alone.
    for (FXEntity* effect : effects)
        if (isDrawable(effect)) effect->setActive(false);
}

void EffectPool::withdrawAll() {
    // Paused effects are included, since they must leave the scene too. They stay listed, and a
    // later fire adds them to the new source's scene.
    for (FXEntity* effect : effects) {
        effect->setActive(false);
        effect->detach();
    }
}

FXEntity* spawnEffect(Entity* source, uint8_t type, vec3 offset) { return EffectPool::get().spawn(source, type, offset); }

void deactivateAllEffects() { EffectPool::get().deactivateAll(); }
