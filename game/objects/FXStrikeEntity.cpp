#include "FXStrikeEntity.h"
#include "EffectPool.h"
#include "audio/NamePool.h"
#include "audio/SoundSystem.h"
#include "render/Camera.h"
#include "scene/Collider.h"
#include "world/EntityAxes.h"
#include "world/MapEntity.h"
#include <cstdlib>

namespace {
// Blows land this far above the feet of striker and struck.
const vec3 kBlowHeight(0.0f, 0.6f, 0.0f);
}  // namespace

FXStrikeEntity::FXStrikeEntity(const Look& look) : look(look) {
    damage = look.damage;
    force = look.force;
}

// This offset lasts until resume puts the reach in its place.
void FXStrikeEntity::start() { setSensor(look.size, look.offset, 1.0f); }

void FXStrikeEntity::resume() {
    // The effect looks along its striker's forward direction since it was fired.
    collider->offset = forwardOf(*this) * look.reach;
    char name[NamePool::kNameSize];
    // Three variants give numbers 1 to 3; a single one passes 1.
    NamePool::formatName(name, sizeof name, look.sound, look.variants > 1 ? std::rand() % look.variants + 1 : 1);
    SoundSystem::get().playSoundAt(name, position, look.volume);
}

void FXStrikeEntity::fire(Entity* from) {
    if (from) position = from->position + forwardOf(*from) * 0.3f + kBlowHeight;
    FXEntity::fire(from);
}

void FXStrikeEntity::onHit(Entity* other) {
    // The puff shows on what was struck: above the box, just in front of the striker, it
    // read as the striker being hurt.
    FXEntity* puff = spawnEffect(this, EffectType::kDust, vec3(0.0f));
    if (puff) puff->position = other->position + kBlowHeight;
    if (isMapEntity(other) && isDrawable(other)) static_cast<MapEntity*>(other)->bumpFrom(this);
    Camera::shakeActive(0.1f);
}
